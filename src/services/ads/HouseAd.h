#pragma once

#include <optional>

#include "engine/platform/AdNetwork.h"
#include "engine/scene/Component.h"

namespace sh {

class Button;
class Image;
class Text;
class Time;

/// Our own ad network: a full-screen card with a countdown. As under a real ad, game time stands still.
/// A rewarded ad can be closed early, for nothing; an interstitial only once it has run.
class HouseAd : public Component, public IAdService, public IAdManager, public IFrameUpdate {
public:
    void Describe(Fields& fields) override;
    void Update(float deltaTime) override;

    Ref<IAdManager> Manager() override;
    bool IsReady(AdKind kind) const override;
    bool IsShowing() const override { return _showing.has_value(); }
    void Show(AdKind kind) override;

    /// Without ads, every load fails.
    void SetHasAds(bool hasAds);
    float SecondsLeft() const { return _secondsLeft; }

protected:
    void Construct() override;
    void Start() override;

private:
    float Duration() const { return _showing == AdKind::Rewarded ? _rewardedSeconds : _interstitialSeconds; }
    void Load();
    void Redraw();
    void Close();

    Ref<Node> _card;
    Ref<Button> _closeButton;
    Ref<Text> _status;
    Ref<Image> _bar;
    float _rewardedSeconds = 5;
    float _interstitialSeconds = 3;

    Inject<Time> _time{this};
    bool _initialized = false;
    bool _hasAds = true;
    std::optional<AdKind> _showing;
    float _secondsLeft = 0;
    float _gameTimeScale = 1;
};

/// Tells the ad service each time its strip appears.
class HouseBanner : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { _service->OnBannerShown(); }

private:
    Ref<IAdService> _service;
};

} // namespace sh
