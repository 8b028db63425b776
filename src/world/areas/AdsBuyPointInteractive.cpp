/*
 * Turns standing on a pad into a rewarded ad and, if it is watched, into a bought area. The
 * player's entry runs a two-second progress that drives the fill image, and its completion shows
 * the ad. Init must come before any trigger, since it creates that progress.
 */
#include "world/areas/AdsBuyPointInteractive.h"

#include "core/timing/GameProgressFactory.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "world/areas/NewAreaPoint.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

constexpr float HOLD_TIME = 2;

} // namespace

SH_COMPONENT(AdsBuyPointInteractive);

void AdsBuyPointInteractive::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _fillProgress);
    fields.Require({"fillProgress"});
}

void AdsBuyPointInteractive::Init(NewAreaPoint& assignPoint) {
    _assignPoint = &assignPoint;
    // Stays hidden until the area point's AdsBuyPointCheck turns it on.
    SetActive(false);
    _interactiveProgress = _progressFactory->CreateProgress(this, GameParamType::Timer, HOLD_TIME, false)->Pause();
    _interactiveProgress->UpdatedEvent.Add(this, &AdsBuyPointInteractive::UpdateFill);
    _interactiveProgress->CompletedEvent.Add(this, &AdsBuyPointInteractive::ShowAd);
}

void AdsBuyPointInteractive::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other))
        _interactiveProgress->Play();
}

void AdsBuyPointInteractive::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other))
        return;
    // Leaving early loses the time gathered, so the next visit starts from the beginning.
    _interactiveProgress->Reset()->Pause();
    UpdateFill();
}

void AdsBuyPointInteractive::UpdateFill() {
    _fillProgress->SetFillAmount(_interactiveProgress->ProgressValue());
}

void AdsBuyPointInteractive::ShowAd() {
    _ad.Show(AdPlacement::buy_point, {this, &AdsBuyPointInteractive::OnAdCompleted});
}

void AdsBuyPointInteractive::OnAdCompleted(bool watched) {
    // The area may have been bought by other means while the ad was showing.
    if (watched && !_assignPoint->IsBought())
        _assignPoint->BuyForAds();
}

} // namespace sh
