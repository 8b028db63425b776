#pragma once

#include "core/Interfaces.h"
#include "core/windows/BaseUIView.h"
#include "engine/async/Task.h"

namespace sh {

class GameBalanceConfigs;
class GameProgress;
class GameProgressFactory;
class Image;
class Text;

/// The countdown that warns of an interstitial ad.
class AdTimer : public BaseUIView, public IGameProgress {
public:
    void Describe(Fields& fields) override;
    void Init();

    /// Ends when the bar has run out.
    Task ShowAdTimer();
    void HideAdTimer();

private:
    void SetTime(float seconds);

    Ref<Text> _timeText;
    Ref<Image> _fillImage;
    float _barDuration = 0;
    float _time = 0;
    Ref<GameProgress> _progress;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
};

} // namespace sh
