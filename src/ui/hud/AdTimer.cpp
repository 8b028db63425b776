/*
 * Runs a draining bar beside a text that counts down. The bar's tween decides when ShowAdTimer
 * ends, while a repeating progress just lowers the number. Init must come first, since it creates
 * that progress.
 */
#include "ui/hud/AdTimer.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/timing/GameProgressFactory.h"
#include "core/tools/PrettyPrint.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace sh {

SH_COMPONENT(AdTimer);

void AdTimer::Describe(Fields& fields) {
    SH_FIELDS(fields, _timeText, _fillImage);
}

void AdTimer::Init() {
    _barDuration = _balance->DefaultBalance().AdTimerDuration;
    _progress = _progresses->CreateProgress(this, GameParamType::Timer, 1, true);
    // Each completion takes one off the number shown.
    _progress->CompletedEvent.Add(this, [this] { SetTime(_time - 1); });
    HideAdTimer();
}

Task AdTimer::ShowAdTimer() {
    _progress->Reset();
    SetActive(true);
    co_await tween::Fill(*_fillImage, 0, _barDuration);
    HideAdTimer();
}

void AdTimer::HideAdTimer() {
    _progress->Pause();
    SetActive(false);
    // Restores the full time and, below, the full bar for the next showing.
    SetTime(_barDuration);
    _fillImage->SetFillAmount(1);
}

void AdTimer::SetTime(float seconds) {
    _time = seconds;
    _timeText->SetText("00:" + PrettyPrint::ToTimeStr(_time, 3, true, false));
}

} // namespace sh
