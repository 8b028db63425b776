#pragma once

#include "core/Interfaces.h"
#include "core/balance/AdConfigs.h"
#include "core/enums/GameFlag.h"
#include "engine/async/Task.h"

namespace sh {

class AdSystem;
class GameBalanceConfigs;
class GameFlags;
class GameProgress;
class GameProgressFactory;
class LevelSystem;
class WindowsSystem;

/// Shows an interstitial, after a countdown, whenever the player has gone some time without an ad.
/// It begins once he has had his free reward case.
class InterRepeatSystem : public Service, public IGameProgress {
public:
    void Construct() override;

    /// Does nothing before the repetition has started, or while a window is open.
    Task ShowInter(AdPlacement placement);

private:
    void Init();
    void OnFlagChange(GameFlag flag, bool value);
    void OnTimerCompleted();
    void InterRepeatStart();
    void ResetCooldown();
    void OnCloseWindow();

    Inject<AdSystem> _ads{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameFlags> _flags{this};
    Inject<WindowsSystem> _windows{this};
    Inject<LevelSystem> _levels{this};
    InterRepeatConfig _config;
    Ref<GameProgress> _interShowProgress;
    AdPlacement _lastPlacement = AdPlacement::PlayerAFK;
    bool _started = false;
};

} // namespace sh
