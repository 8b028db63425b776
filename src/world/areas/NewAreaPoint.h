/*
 * Declares an area point that adds a look swap, a door, an ad offer and a per-type effect to
 * BuyablePoint. The base drives it through the overrides, while the ad pad calls back through
 * BuyForAds.
 */
#pragma once

#include "world/areas/AreaPointType.h"
#include "world/points/BuyablePoint.h"

namespace sh {

class AdsBuyPointInteractive;
class AIPoliceSystem;
class CameraLook;
class ConvictedSeatView;
class LevelSystem;
class ParticleEffect;
class TutorialSystem;

/// A room or an expansion of one, bought with money or, once a tenth is paid, with an ad.
class NewAreaPoint : public BuyablePoint, public INewArea {
public:
    /// The level's last expansion has been bought.
    Event<> OnShowNewLevel;

    void Describe(Fields& fields) override;

    bool IsBought() const override { return BuyablePoint::IsBought(); }
    int PlaceId() const override { return BuyablePoint::PlaceId(); }
    void SetConfig(const BasePointConfig& config) override;
    void UpdateInfo() override;
    void CompleteBuy(bool byPlayer) override;
    void Block() override { ShowOpened(false); }
    void ShowLockedObject() override;

    AreaPointType GetAreaPointType() const { return _areaPointType; }
    Ref<CameraLook> CamLook() const { return _cameraLook; }
    /// Opens the rank lock early.
    void ShowPrice();
    // Counts as a purchase by the player, so the tally and the effect follow as they do for money.
    void BuyForAds() { CompleteBuy(true); }
    void EnableCollider(bool enabled);
    void AdsBuyPointCheck();

protected:
    bool ObeysLock() const override { return true; }
    // Running out part-way may leave enough paid for the ad, so the offer is looked at again here.
    void OnOutOfMoney() override { AdsBuyPointCheck(); }

private:
    void ShowOpened(bool opened);
    void ApplyAreaEffect();
    void OpenJudicialRoom();
    void RaiseAggressiveLimit(int count);

    AreaPointType _areaPointType = AreaPointType::None;
    Ref<Node> _deactivateWhenBuy;
    Ref<Node> _activateWhenBuy;
    Ref<ParticleEffect> _particle;
    Ref<Collider> _doorCollider;
    // Shown only when the type is JudicialRoom.
    std::vector<Ref<ConvictedSeatView>> _seats;
    // Optional: the area that buying this one unlocks.
    Ref<NewAreaPoint> _newAreaPoint;
    Ref<CameraLook> _cameraLook;
    // Optional: without it the area has no ad offer.
    Ref<AdsBuyPointInteractive> _adsBuyPoint;
    Inject<TutorialSystem> _tutorialSystem{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<AIPoliceSystem> _aiPoliceSystem{this};
};

} // namespace sh
