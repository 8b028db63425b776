#pragma once

#include "world/points/BuyablePoint.h"
#include "world/visitors/VisitorSeatView.h"

namespace sh {

class Animator;
class Bubble;
class CollectableItemsFactory;
class IStorage;
class UIFactory;

/// A desk at which one visitor at a time sits down and asks for an item. Its buy pad goes on as the delivery pad.
class VisitorPoint : public BuyablePoint {
public:
    bool IsEnableOnStart = false;

    Event<VisitorPoint&> OnCustomerCame;
    Event<VisitorPoint&> OrderComplete;
    /// Raised by a desk that starts bought.
    Event<VisitorPoint&> CycleComplete;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;

    /// Empty while a visitor is expected or being served.
    Ref<VisitorSeatView> GetFreePoint() const;
    Ref<AIUnit> CurrentUnit() const { return _currentUnit; }
    void SetCurrentUnit(Ref<AIUnit> unit) { _currentUnit = std::move(unit); }

    bool HasOrder() const { return _hasOrder; }
    GameParamType CurrentNeedRes() const { return _currentNeedRes; }
    const std::vector<GameParamType>& CurrentNeedResList() const { return _currentNeedResList; }
    /// A policeman is on his way with the item.
    bool AwaitClerk() const { return _awaitClerk; }
    void SetAwaitClerk(bool flag) { _awaitClerk = flag; }
    /// A policeman's delivery.
    void PlaceItem(IStorage& from);

protected:
    void OnInteractiveTriggerEnter(Collider& other) override;
    void RetirePad() override { KeepPadAsTrigger(); }

private:
    void ShowSeats();
    bool IsExpectedVisitor(Collider& other) const;
    void PostOrder();
    void TryTakeFromPlayer();
    void CompleteOrder();

    /// The types of this storage and of the point's own are what visitors ask for.
    Ref<PointStorageView> _storageView2;
    Ref<Animator> _policeAnimator;
    /// Its pad needs no other point to reveal it.
    bool _isCanBuy = false;
    Inject<CollectableItemsFactory> _items{this};
    Inject<UIFactory> _uiFactory{this};

    std::vector<Ref<VisitorSeatView>> _seats;
    std::vector<GameParamType> _currentNeedResList;
    GameParamType _currentNeedRes = GameParamType::None;
    Ref<AIUnit> _currentUnit;
    Ref<Bubble> _bubble;
    bool _hasOrder = false;
    bool _awaitClerk = false;
};

} // namespace sh
