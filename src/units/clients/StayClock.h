#pragma once

#include "core/Interfaces.h"
#include "engine/scene/Component.h"

namespace sh {

class GameProgress;
class GameProgressFactory;
class ProgressBarView;
class UIFactory;

/// Times a client's stay in a cell or before the judge, and counts it down on a bar over his head.
class StayClock : public Component, public IGameProgress {
public:
    /// Each second, with the seconds that the bar now shows.
    Event<int> OnCountdown;
    Event<> OnComplete;

    void Describe(Fields& fields) override;

    /// Takes its timers and its bar, stopped and hidden.
    void Prepare(float length);
    void Release();

    /// Back to the start, running or not as before.
    void SetLength(float length);
    void SetCountdown(int seconds) { _countdown = seconds; }
    void Begin();
    void Pause();
    /// Goes on from where it was paused.
    void Resume();
    void HideBar();

    bool IsRunning() const;
    float Elapsed() const;

private:
    void OnSecondPassed();
    void OnTimeUp();

    Vec3 _pbOffset{0};
    Inject<GameProgressFactory> _progresses{this};
    Inject<UIFactory> _uiFactory{this};

    Ref<GameProgress> _progressIncome;
    Ref<GameProgress> _progressTextBar;
    Ref<ProgressBarView> _progressBar;
    float _length = 0;
    int _countdown = 0;
};

} // namespace sh
