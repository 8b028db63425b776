/*
 * Slides a panel in when the reward animal system activates and out when it deactivates, with a
 * bar that drains over the configured lifetime. Init has to run first, since it creates the
 * progress that Show resets.
 */
#include "ui/hud/RewardAnimalOffer.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/timing/GameProgressFactory.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/rewards/RewardAnimalSystem.h"
#include "ui/hud/SideSlide.h"

namespace sh {

SH_COMPONENT(RewardAnimalOffer);

void RewardAnimalOffer::Describe(Fields& fields) {
    SH_FIELDS(fields, _window, _slider);
}

void RewardAnimalOffer::Init() {
    const float lifetime = _balance->DefaultBalance().RewardAnimalConfig.Lifetime;
    _timeProgress = _progresses->CreateProgress(this, GameParamType::Timer, lifetime, false)->Pause();
    // At a progress of 0.25 the bar is filled to 0.75.
    _timeProgress->UpdatedEvent.Add(this, [this] { _slider->SetFillAmount(1 - _timeProgress->ProgressValue()); });
    _animals->OnActivate.Add(this, &RewardAnimalOffer::Show);
    _animals->OnDeactivate.Add(this, &RewardAnimalOffer::Hide);
    SetActive(false);
}

void RewardAnimalOffer::Show() {
    SetActive(true);
    SlideIn(*_window);
    _slider->SetFillAmount(1);
    _timeProgress->Reset();
}

void RewardAnimalOffer::Hide() {
    // Switched off only after the slide, which would otherwise not be seen.
    SlideOut(*_window).OnComplete({this, [this] { SetActive(false); }});
}

} // namespace sh
