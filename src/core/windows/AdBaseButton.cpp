/*
 * Turns a press into a rewarded ad and passes a successful end on to the reward callback.
 * SetRewardCallback takes the place of the button's ordinary callback.
 */
#include "core/windows/AdBaseButton.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(AdBaseButton);

void AdBaseButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    SH_FIELDS(fields, _placement);
}

void AdBaseButton::SetRewardCallback(Action onWatched) {
    _onWatched = std::move(onWatched);
    SetCallback({this, &AdBaseButton::ShowAd});
}

void AdBaseButton::ShowAd() {
    SetInteractable(false);
    _ad.Show(_placement, {this, &AdBaseButton::OnAdsFinished});
}

void AdBaseButton::OnAdsFinished(bool success) {
    // Comes before the reward, so that a callback which disables the button has the last word.
    SetInteractable(true);
    if (success)
        _onWatched();
}

} // namespace sh
