#pragma once

#include "core/widgets/RequireItem.h"
#include "world/doors/Path.h"
#include "world/points/BuyablePoint.h"

namespace sh {

class AICarPoliceman;
class BubbleView;
class CollectableItemsFactory;
class FxFactory;
class GameProgress;
class IStorage;
class PoliceCarView;
class ProgressBarView;
class UIFactory;

/// A patrol car and its driver. He orders supplies, drives off when he has them, pays at the garage's register
/// when he is back, and orders again. The buy pad goes on as the delivery pad.
class PoliceCarPoint : public BuyablePoint, public ITickedPoint {
public:
    enum class PointState { Available, NotAvailable };

    bool IsEnableOnStart = false;

    Event<PoliceCarPoint&> OrderComplete;
    /// A new order is up.
    Event<PoliceCarPoint&> CycleComplete;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;
    void Tick(float deltaTime) override;

    bool HasOrder() const { return _hasOrder; }
    PointState PoliceCarPointState() const { return _state; }
    /// The types that are still wanted.
    std::vector<GameParamType> RequiredResources() const;
    /// A clerk is on his way with an item.
    bool AwaitClerk() const { return _awaitClerk; }
    void SetAwaitClerk(bool flag) { _awaitClerk = flag; }

    /// Replaces the order by this one.
    void GetNeedResources(GameParamType type, int needCount);
    /// A clerk's delivery.
    void PlaceItem(IStorage& from, GameParamType itemType);
    /// Takes an item from the player, if he is there and one is due.
    void CheckSpendResource();

protected:
    void OnEnable() override { UpdateBubble(); }
    void OnDisable() override { UpdateBubble(); }
    void RetirePad() override { KeepPadAsTrigger(); }

private:
    void OnInteractiveDisable() { SetPlayerOnPad(false); }
    void PostRandomOrder();
    void UpdateBubble();
    bool CountDelivered(GameParamType type);
    void CompleteOrder();
    void CheckTrashHint();
    bool PlayerCarriesWantedItem() const;

    void SetTripTime(float seconds);
    void StartTrip();
    void ShowTripBar();
    void UpdateTripText();
    void OnCarArrived();
    void OnCarReturned();
    void ShowCop(bool shown);
    void CompleteCycle();

    Ref<PoliceCarView> _car;
    Path _carPath;
    Ref<AICarPoliceman> _cop;
    /// Where he gets out after a trip.
    Ref<Node> _copPosition;
    Ref<Node> _bubblePosition;
    Ref<Node> _progressBarPosition;
    int _minResAmount = 2;
    int _maxResAmount = 7;
    /// Seconds, out and back.
    float _pointTimer = 16;

    Inject<CollectableItemsFactory> _items{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<FxFactory> _fxFactory{this};

    PointState _state = PointState::Available;
    std::vector<RequireItem> _requiredResources;
    Ref<GameProgress> _progressIncome;
    Ref<ProgressBarView> _progressBar;
    Ref<BubbleView> _bubble;
    float _spendLeftTime = 0;
    bool _hasOrder = false;
    bool _awaitClerk = false;
};

} // namespace sh
