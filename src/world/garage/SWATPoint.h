#pragma once

#include "core/widgets/RequireItem.h"
#include "world/doors/Path.h"
#include "world/points/BuyablePoint.h"

namespace sh {

class BubbleView;
class CollectableItemsFactory;
class IStorage;
class PoliceCarView;
class SWATMissionData;
class SWATMissionsSystem;
class TargetArrow;
class UIFactory;

/// Where the SWAT van comes for the supplies of a mission. One pad serves to buy the point and then to deliver.
class SWATPoint : public BuyablePoint, public ITickedPoint {
public:
    bool IsEnableOnStart = false;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;
    void Tick(float deltaTime) override;

    /// The van is here and takes deliveries.
    bool IsAvailable() const { return _isAvailable; }
    /// The types that are still wanted.
    std::vector<GameParamType> RequiredResources() const;
    /// An order of random size.
    std::vector<RequireItem> GetResources() const;

    /// Takes one item from the player, if it is time to.
    void CheckSpendResource();
    void SpendResources();
    void CompleteOrder();
    void PlaceItem(IStorage& /*storage*/) { CompleteOrder(); }
    void CompleteCycle() { ShowBubble(); }
    void OnCarReturned();
    void ShowBubble();
    void HideBubble();

protected:
    void OnInteractiveTriggerEnter(Collider& other) override;
    void OnInteractiveTriggerExit(Collider& other) override;
    bool ObeysLock() const override { return true; }
    void RetirePad() override { KeepPadAsTrigger(); }

private:
    void LeavePad();
    void OnMissionCreated(SWATMissionData& mission);
    void OnCarTargetReached();
    void OnMissionRemove();
    void Deliver(int line);

    Ref<PoliceCarView> _car;
    Path _carPath;
    Ref<Node> _bubblePosition;
    Ref<Node> _cameraLookPoint;
    Ref<Node> _characters;
    Inject<CollectableItemsFactory> _items{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<SWATMissionsSystem> _swatMissionsSystem{this};
    Inject<TargetArrow> _targetArrow{this};

    std::vector<RequireItem> _requiredResources;
    Ref<BubbleView> _bubble;
    float _spendLeftTime = 0;
    bool _isAvailable = false;
    bool _isVanOut = false;
};

} // namespace sh
