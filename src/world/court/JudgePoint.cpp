/*
 * Runs a judge's desk: seating an accused, showing the verdict and collecting the item the judge
 * demands. Both ways in, from the player and from an officer, meet in BeginHearing, which
 * subscribes to the accused; his events then drive the hammer animation and the effects. A demand
 * is opened from outside by drawing an item type and setting the can-spend flag. The player's pad
 * or an assistant's PlaceItem then starts a transfer, and OnEndTransaction closes the demand,
 * resumes the hearing and raises OnGotItem.
 */
#include "world/court/JudgePoint.h"

#include <array>

#include "core/state/AppEventProvider.h"
#include "core/timing/GameProgressFactory.h"
#include "core/tools/Random.h"
#include "core/widgets/Bubble.h"
#include "core/widgets/UIFactory.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Time.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/items/CollectableItem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/AnimationEventsSender.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"

namespace sh {

SH_COMPONENT(JudgePoint);

namespace {

constexpr int DEFAULT_CAPACITY = 1;
constexpr float CHECK_PERIOD = 1;
constexpr std::array DEMANDS{GameParamType::Res3, GameParamType::Res5};
constexpr int CUFFED_LAYER = 1;

// The values index _effects, so the asset must list the conviction effect first. Describe checks
// the number of effects but cannot check their order.
enum Effect { CONVICTED_EFFECT, JUSTIFIED_EFFECT, EFFECT_COUNT };

} // namespace

void JudgePoint::Describe(Fields& fields) {
    HoldingPoint::Describe(fields);
    SH_FIELDS(fields, IsFirstPoint, _itemInteractiveView, _itemStorage, _judgeAnimator, _effects, _hammer, _handHammer,
              _animationEventsSender, _bubblePos, _putResourcePoint);
    fields.Require({"itemInteractiveView", "itemStorage", "judgeAnimator", "hammer", "handHammer",
                    "animationEventsSender", "bubblePos", "putResourcePoint"});
    fields.Check(_effects.size() == EFFECT_COUNT, "two effects: convicted, justified");
}

void JudgePoint::SetConfig(const BasePointConfig& config) {
    _seatView = GetNode().GetComponentsInChildren<ConvictedSeatView>();
    HoldingPoint::SetConfig(config);
    SetUpPlaces(_seatView, config, DEFAULT_CAPACITY);
    SetUpDemands();
    _animationEventsSender->AssignListener(*this);
    ShowHammerInHand(false);
    ShowFreeIcons(false);
    _interactiveView->SetActive(IsFirstPoint);
    if (IsEnableOnStart) {
        StartBought();
        KeepPadAsTrigger();
        OpenEntry();
        ShowAssets();
        ShowNextPoints();
        RaiseFree();
    }
}

void JudgePoint::SetUpDemands() {
    // Lets an assistant take on the first demand without waiting for the periodic check to allow
    // it.
    _isCanCame = true;
    _itemInteractiveView->TriggerEnterAction.Add(this, &JudgePoint::OnItemTriggerEnter);
    // The items factory reports transfers to other storages too, so the handler has to filter by
    // destination and type.
    _items->OnEndTransactionFromTo.Add(this, &JudgePoint::OnEndTransaction);
    _bubble = _uiFactory->SpawnBubble();
    HideBubble();
    _progresses->CreateProgress(this, GameParamType::Timer, CHECK_PERIOD, true)
        ->CompletedEvent.Add(this, &JudgePoint::CheckAvailableResource);
}

void JudgePoint::CompleteBuy(bool byPlayer) {
    HoldingPoint::CompleteBuy(byPlayer);
    FinishPurchase(byPlayer);
    OpenEntry();
    ShowNextPoints();
    // Set before RaiseFree so that listeners to OnFree already see a judge the staff may serve.
    IsBought = true;
    RaiseFree();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuyCell);
}

bool JudgePoint::TryPutCriminal() {
    const auto followers = _units->GetAllUnitsFromPlayer();
    // The room test comes before the assignment below; otherwise a player arriving with followers
    // at an occupied desk would replace the accused being heard.
    if (followers.empty() || !HaveEmptyPlace())
        return false;
    _currentUnit = FirstOf(followers, [](const Ref<AIUnit>& unit) { return unit->Skin() == UnitSkinType::Convicted; });
    if (_currentUnit)
        BeginHearing(*_currentUnit);
    return _currentUnit != nullptr;
}

// Unlike the player's route, this does not look at the skin: the first unit led is taken as it is,
// so the caller must bring an accused.
Ref<AIUnit> JudgePoint::TryPutCriminalFromPolice(IUnitOwner& owner) {
    const auto led = _units->GetAllUnitsByOwner(owner);
    if (led.empty() || !HaveEmptyPlace())
        return nullptr;
    BeginHearing(*led.front());
    return led.front();
}

bool JudgePoint::OnUnitLeftEntry(Collider& unit) {
    const auto accused = unit.GetNode().GetComponent<AIUnit>();
    if (!accused)
        return false;
    // Undoes the subscriptions made in BeginHearing, so that an accused who has left no longer
    // drives this judge's animation and effects.
    if (accused == _currentUnit) {
        accused->OnAdjudication.RemoveAll(this);
        accused->OnJudgement.RemoveAll(this);
    }
    accused->OffCollider();
    return true;
}

void JudgePoint::BeginHearing(AIUnit& unit) {
    // Already set when the player brings the accused, but the officer's route relies on this line.
    _currentUnit = &unit;
    // Both subscriptions precede MoveToJudge so that nothing the accused raises from then on is
    // missed.
    unit.OnAdjudication.Add(this, &JudgePoint::PlayJudgeAnimation);
    unit.OnJudgement.Add(this, &JudgePoint::PlayEffects);
    unit.MoveToJudge(*this);
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::ConvictCriminal);
    CheckFull();
}

void JudgePoint::PlayJudgeAnimation() {
    _judgeAnimator->SetTrigger("Knock");
}

// Without a verdict nothing plays and the tutorial hears nothing. Convicted blends in animator
// layer 1 at full weight and plays _effects[0]; any other verdict plays _effects[1] and leaves the
// layer alone.
void JudgePoint::PlayEffects(AIUnit& unit) {
    const ConvictedType verdict = unit.ConvictedUnitType();
    if (verdict == ConvictedType::None)
        return;
    if (verdict == ConvictedType::Convicted)
        unit.SetLayerWeight(CUFFED_LAYER, 1);
    _effects[verdict == ConvictedType::Convicted ? CONVICTED_EFFECT : JUSTIFIED_EFFECT]->Play();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GivesJudgeItem);
}

void JudgePoint::ExecuteEvent(AnimationEventType eventType) {
    // The hammer changes place on the animation's own Take and Put events, which keeps the swap in
    // step with the judge's hand; other event types are ignored.
    if (eventType == AnimationEventType::Take || eventType == AnimationEventType::Put)
        ShowHammerInHand(eventType == AnimationEventType::Take);
}

void JudgePoint::ShowHammerInHand(bool inHand) {
    _hammer->SetActive(!inHand);
    _handHammer->SetActive(inHand);
}

// Draw before showing the bubble and opening the demand: the bubble, the player's pad, PlaceItem
// and OnEndTransaction all read this type, so a redraw midway would make them reject the item
// first asked for.
void JudgePoint::SetJudgeResource() {
    _itemStorage->SetStorageParamType(Random::RandomValue(DEMANDS));
}

void JudgePoint::SetCanSpendResource(bool flag) {
    // Stamps the time only when the flag goes from false to true. Asked at 10 and set again at 14,
    // _askedAt stays 10; cleared and then set at 20, it becomes 20.
    if (flag && !_canSpendResource)
        _askedAt = _time->Elapsed();
    _canSpendResource = flag;
}

void JudgePoint::ShowBubble() {
    _bubble->Show(NameOf(_itemStorage->ParamType()), true);
    _bubble->HideBG2();
    _bubble->SetPosition(_bubblePos->Position());
    _bubble->GetNode().SetLocalRotation(_bubblePos->LocalRotation());
}

void JudgePoint::HideBubble() {
    _bubble->SetActive(false);
}

// Offers a demand again when it is still open but nobody is assigned, for example after an
// assistant was unassigned without delivering. It never withdraws the offer; SetIsCanCame does
// that.
void JudgePoint::CheckAvailableResource() {
    if (_canSpendResource && !_currentAiAssistant)
        _isCanCame = true;
}

void JudgePoint::OnItemTriggerEnter(Collider& other) {
    if (IsPlayer(other))
        TakeItemFromPlayer();
}

void JudgePoint::TakeItemFromPlayer() {
    const GameParamType wanted = _itemStorage->ParamType();
    if (!_canSpendResource || _items->GetItemCountFromPlayer(wanted) == 0)
        return;
    // The demand stays open while the item travels; OnEndTransaction closes it on arrival.
    _items->LateMoveItemsFromPlayer(*_itemStorage, wanted, 1, true);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::Wait);
}

bool JudgePoint::PlaceItem(IStorage& from, GameParamType itemType) {
    // An item fetched for an earlier hearing would end the demand without ever resuming this one.
    if (!_canSpendResource || itemType != _itemStorage->ParamType())
        return false;
    _items->MoveItemsFromTo(from, *_itemStorage, itemType, 1, true);
    // Closed at once rather than on arrival, so a second delivery is refused while this item is
    // still on its way.
    _canSpendResource = false;
    return true;
}

void JudgePoint::OnEndTransaction(CollectableItem& item, Ref<IStorage>, Ref<IStorage> to) {
    if (to.Get() != _itemStorage.Get() || item.Type() != _itemStorage->ParamType())
        return;
    _canSpendResource = false;
    if (_currentUnit)
        _currentUnit->JudgeProgressResume();
    OnGotItem();
}

} // namespace sh
