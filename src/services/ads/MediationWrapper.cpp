/*
 * Connects an ad service to the result calls inherited from the ad wrapper. Construct waits for
 * the service to initialise, Init then takes its manager and subscribes to it, and from there the
 * manager's notifications come back as reward or interstitial results. Until Init has found a
 * manager, a request to show an ad does nothing and gives no result, and the availability checks
 * answer false.
 */
#include "services/ads/MediationWrapper.h"

#include "engine/scene/Node.h"
#include "services/attribution/AttributionProvider.h"

namespace sh {

void MediationWrapper::Construct() {
    _service->OnInitialized.Add(this, &MediationWrapper::Init);
}

void MediationWrapper::Init() {
    // Init can be reached through the event or by a direct call, so a second run must not
    // subscribe again. Without a manager nothing is set, and a later call can still succeed.
    if (_mediationManager || !_service->Manager())
        return;
    _mediationManager = _service->Manager();
    // Attribution may subscribe to the manager too, so this has to follow the null check.
    _attribution->InitAttribution(*_service);

    _mediationManager->OnRewardedCompleted.Add(this, [this] { OnRewardEnded(AdResult::Watched, 0, ""); });
    _mediationManager->OnClosed.Add(this, &MediationWrapper::OnClosed);
    _mediationManager->OnLoadFailed.Add(this, &MediationWrapper::OnLoadFailed);
    _mediationManager->OnShowFailed.Add(this, [this](AdKind kind, const AdError&) { OnShowFailed(kind); });
}

void MediationWrapper::OnClosed(AdKind kind) {
    if (kind == AdKind::Rewarded)
        OnRewardEnded(AdResult::Hidden, 0, "");
}

// A rewarded ad passes on the error's text, an interstitial its code.
void MediationWrapper::OnLoadFailed(AdKind kind, const AdError& error) {
    if (kind == AdKind::Rewarded)
        OnRewardLoadFailed(error.Text);
    else
        OnInterEnded(AdResult::ErrorLoaded, error.Code);
}

void MediationWrapper::OnShowFailed(AdKind kind) {
    if (kind == AdKind::Rewarded)
        OnRewardEnded(AdResult::ErrorDisplay, 0, "");
    else
        OnInterEnded(AdResult::ErrorDisplay, 0);
}

void MediationWrapper::ShowReward(AdPlacement) {
    if (_mediationManager)
        _mediationManager->Show(AdKind::Rewarded);
}

void MediationWrapper::ShowInter() {
    if (_mediationManager)
        _mediationManager->Show(AdKind::Interstitial);
}

void MediationWrapper::ShowBanner() {
    _banner->Activate();
}

void MediationWrapper::HideBanner() {
    _banner->Deactivate();
}

bool MediationWrapper::RewardAvailable() const {
    return _mediationManager && _mediationManager->IsReady(AdKind::Rewarded);
}

bool MediationWrapper::InterAvailable() const {
    return _mediationManager && _mediationManager->IsReady(AdKind::Interstitial);
}

bool MediationWrapper::IsShowing() const {
    return _mediationManager && _mediationManager->IsShowing();
}

} // namespace sh
