/*
 * Declares the bridge between an ad service, whose manager shows full-screen ads, and the game's
 * own ad interface, with the banner kept apart as a scene node.
 */
#pragma once

#include "engine/platform/AdNetwork.h"
#include "services/ads/AdWrapper.h"

namespace sh {

class AttributionProvider;
class Node;

/// Turns an ad service's notifications into results. An interstitial is reported only when it fails.
class MediationWrapper : public AdWrapper {
public:
    MediationWrapper(Ref<IAdService> service, Ref<Node> banner)
        : _service(std::move(service)), _banner(std::move(banner)) {}

    void Construct() override;
    void Init() override;
    void ShowReward(AdPlacement placement) override;
    void ShowInter() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool RewardAvailable() const override;
    bool InterAvailable() const override;
    bool IsShowing() const override;

private:
    void OnClosed(AdKind kind);
    void OnLoadFailed(AdKind kind, const AdError& error);
    void OnShowFailed(AdKind kind);

    Ref<IAdService> _service;
    Ref<Node> _banner;
    // Null until Init finds the service's manager. The methods that show or check a full-screen ad
    // test it first.
    Ref<IAdManager> _mediationManager;
    Inject<AttributionProvider> _attribution{this};
};

} // namespace sh
