#pragma once

#include "world/court/ConvictedSeatView.h"
#include "world/seats/HoldingPoint.h"

namespace sh {

class AIPolicemanAssistant;
class AIUnit;
class AnimationEventsSender;
class Animator;
class Bubble;
class CollectableItem;
class CollectableItemsFactory;
class IStorage;
class ParticleEffect;
class Time;
class UIFactory;
class UnitFactory;

/// Hears one accused at a time. Halfway through he asks for an item, and the hearing waits until somebody brings it.
/// The hearing's clock belongs to the accused.
class JudgePoint : public HoldingPoint, public IAnimationEventsListener {
public:
    /// Its pad needs no other point to reveal it.
    bool IsFirstPoint = false;
    /// Set by a purchase, or by the saved record of one, but not by starting bought: the staff serve only a judge
    /// that has it.
    bool IsBought = false;

    /// A hearing ended, or the judge was bought.
    Event<JudgePoint&> OnFree;
    Event<> OnGotItem;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;
    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::SeatPoint; }
    void ExecuteEvent(AnimationEventType eventType) override;

    /// Takes the first accused who follows the player. False when there is none, or no room.
    bool TryPutCriminal();
    /// Takes the first unit that the owner leads. Empty when there is none, or no room.
    Ref<AIUnit> TryPutCriminalFromPolice(IUnitOwner& owner);
    const std::vector<Ref<ConvictedSeatView>>& Seats() const { return _seatView; }
    Ref<ConvictedSeatView> GetFreePoint() const { return FirstFreeSeat(_seatView); }

    /// Draws the item to ask for.
    void SetJudgeResource();
    void ShowBubble();
    void HideBubble();
    /// Its type is the item asked for.
    Ref<PointStorageView> ItemStorage() const { return _itemStorage; }
    /// An item is asked for, and has not come yet.
    bool CanSpendResource() const { return _canSpendResource; }
    void SetCanSpendResource(bool flag);
    /// When the item now asked for was asked for, in seconds of play.
    double AskedAt() const { return _askedAt; }
    /// An assistant may take on fetching it.
    bool IsCanCame() const { return _isCanCame; }
    void SetIsCanCame(bool flag) { _isCanCame = flag; }
    Ref<AIPolicemanAssistant> Assistant() const { return _currentAiAssistant; }
    void SetAssistant(Ref<AIPolicemanAssistant> assistant) { _currentAiAssistant = std::move(assistant); }
    Ref<InteractiveView> ItemPad() const { return _itemInteractiveView; }
    Ref<Node> PutResourcePoint() const { return _putResourcePoint; }
    /// An assistant's delivery. False when no item is asked for.
    bool PlaceItem(IStorage& from, GameParamType itemType);

    void PlayJudgeAnimation();
    /// Shows the verdict.
    void PlayEffects(AIUnit& unit);

protected:
    bool TakeFromPlayer() override { return TryPutCriminal(); }
    void RaiseFree() override { OnFree(*this); }
    bool OnUnitLeftEntry(Collider& unit) override;

private:
    void SetUpDemands();
    void BeginHearing(AIUnit& unit);
    void ShowHammerInHand(bool inHand);

    void CheckAvailableResource();
    void OnItemTriggerEnter(Collider& other);
    void TakeItemFromPlayer();
    void OnEndTransaction(CollectableItem& item, Ref<IStorage> from, Ref<IStorage> to);

    Ref<InteractiveView> _itemInteractiveView;
    Ref<PointStorageView> _itemStorage;
    Ref<Animator> _judgeAnimator;
    /// For a conviction, and for an acquittal.
    std::vector<Ref<ParticleEffect>> _effects;
    Ref<Node> _hammer;
    Ref<Node> _handHammer;
    Ref<AnimationEventsSender> _animationEventsSender;
    Ref<Node> _bubblePos;
    Ref<Node> _putResourcePoint;

    Inject<UnitFactory> _units{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<Time> _time{this};

    std::vector<Ref<ConvictedSeatView>> _seatView;
    Ref<AIUnit> _currentUnit;
    Ref<AIPolicemanAssistant> _currentAiAssistant;
    Ref<Bubble> _bubble;
    bool _canSpendResource = false;
    double _askedAt = 0;
    bool _isCanCame = false;
};

} // namespace sh
