/*
 * Shows interstitials on a repeating timer, and when a window closes after enough time has passed.
 * The cycle begins once the FreeRewardedCase flag is set, or after FirstInterDelay if it was there
 * at game start. Any answer from AdSystem, for a rewarded ad too, restarts the timer.
 */
#include "services/ads/InterRepeatSystem.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/state/GameFlags.h"
#include "core/timing/GameProgressFactory.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Log.h"
#include "services/ads/AdSystem.h"
#include "ui/hud/AdTimer.h"
#include "ui/hud/GameWindow.h"

namespace sh {

void InterRepeatSystem::Construct() {
    _levels->OnGameStart.Add(this, &InterRepeatSystem::Init);
}

void InterRepeatSystem::Init() {
    // Runs once: a second pass would make another timer and add the handlers again.
    _levels->OnGameStart.Remove(this, &InterRepeatSystem::Init);
    _config = _balance->DefaultBalance().InterstitialRepeatConfig;
    _interShowProgress = _progresses->CreateProgress(this, GameParamType::Timer, _config.FirstInterDelay, true);
    if (_flags->Has(GameFlag::FreeRewardedCase)) {
        _interShowProgress->CompletedEvent.Add(this, &InterRepeatSystem::InterRepeatStart);
    } else {
        _interShowProgress->Pause();
        _flags->FlagChange.Add(this, &InterRepeatSystem::OnFlagChange);
    }
    _ads->OnCompleted.Add(this, &InterRepeatSystem::ResetCooldown);
    _windows->WindowClosedEvent.Add(this, &InterRepeatSystem::OnCloseWindow);
}

void InterRepeatSystem::OnFlagChange(GameFlag flag, bool) {
    if (flag != GameFlag::FreeRewardedCase)
        return;
    _flags->FlagChange.Remove(this, &InterRepeatSystem::OnFlagChange);
    // Any change of this flag starts the cycle, whatever its new value, and does so without the
    // first delay.
    InterRepeatStart();
}

void InterRepeatSystem::InterRepeatStart() {
    _interShowProgress->CompletedEvent.Remove(this, &InterRepeatSystem::InterRepeatStart);
    _started = true;
    // The same timer serves both phases, so its target and its handler are swapped here.
    _interShowProgress->Reset()->SetTarget(_config.AFKTimeout);
    _interShowProgress->CompletedEvent.Add(this, &InterRepeatSystem::OnTimerCompleted);
    ShowInter(AdPlacement::PlayerAFK);
}

void InterRepeatSystem::OnTimerCompleted() {
    ShowInter(AdPlacement::PlayerAFK);
}

Task InterRepeatSystem::ShowInter(AdPlacement placement) {
    // Stored before the checks, so an attempt blocked by an open window can be repeated with this
    // placement by OnCloseWindow.
    _lastPlacement = placement;
    if (!_started || _windows->IsWindowOpened())
        co_return;
    const Ref<GameWindow> hud = _windows->GetWindow<GameWindow>();
    if (!hud) {
        Log::Error("GameWindow is NULL: no ad timer to count down");
        co_return;
    }
    // The ad is requested only after the countdown on the HUD has finished.
    co_await hud->ADTimer().ShowAdTimer();
    _ads->ShowInter(placement);
}

void InterRepeatSystem::ResetCooldown() {
    _interShowProgress->Reset();
}

void InterRepeatSystem::OnCloseWindow() {
    // With an InteractTimeout of 30, closing a window at 30 does nothing, while at 31 the timer is
    // reset and an ad is tried.
    if (_interShowProgress->CurrentValue() <= _config.InteractTimeout)
        return;
    ResetCooldown();
    ShowInter(_lastPlacement);
}

} // namespace sh
