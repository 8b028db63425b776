#pragma once

#include "core/BaseView.h"
#include "core/Interfaces.h"
#include "core/windows/RewardedAd.h"

namespace sh {

class GameProgress;
class GameProgressFactory;
class Image;
class NewAreaPoint;

/// The pad that buys an area for a rewarded ad, after the player has stood on it for a moment.
class AdsBuyPointInteractive : public BaseView, public IGameProgress {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    using BaseView::Init;
    void Init(NewAreaPoint& assignPoint);

private:
    void UpdateFill();
    void ShowAd();
    void OnAdCompleted(bool watched);

    Ref<Image> _fillProgress;
    RewardedAd _ad{this};
    Inject<GameProgressFactory> _progressFactory{this};
    Ref<GameProgress> _interactiveProgress;
    Ref<NewAreaPoint> _assignPoint;
};

} // namespace sh
