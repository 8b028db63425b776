/*
 * Runs a production loop driven by triggers, item landings, clip events and a timer. When the
 * player enters the input, one of his items is sent to the input storage, and PlayProduction later
 * sends a stored item to the belt and plays the clip. The clip's start event removes that item and
 * its complete event spawns the product, which passes the transit point and settles in the output
 * storage. The timer then runs and calls PlayProduction again, so the loop goes on until the input
 * storage is empty. _isWorking and the timer together keep runs from overlapping.
 */
#include "world/items/ConveyorPointView.h"

#include "core/timing/GameProgressFactory.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/CollectionExtensions.h"
#include "engine/anim/ClipAnimation.h"
#include "world/items/CollectableItem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/AnimationEventsSender.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"

namespace sh {

namespace {

constexpr float START_DELAY = 1;
constexpr float STEP_DELAY = 0.1f;

} // namespace

SH_COMPONENT(ConveyorPointView);

void ConveyorPointView::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _inputPoint, _outputPoint, _inputStorage, _outputStorage);
    SH_FIELDS(fields, _outputSpawnPoint, _outputTransitPoint, _conveyorAnimation);
    fields.Require({"inputPoint", "outputPoint", "inputStorage", "outputStorage", "outputSpawnPoint",
                    "outputTransitPoint", "conveyorAnimation"});
}

void ConveyorPointView::SetConfig(const BasePointConfig& config) {
    GetNode().GetComponentInChildren<AnimationEventsSender>()->AssignListener(*this);
    _conveyorAnimation->OnEvent.Add(this, &ConveyorPointView::OnBeltEvent);
    const float pause = config.GetParam(0, GameParamType::Timer).BaseValue;
    _cycle = _progresses->CreateProgress(this, GameParamType::Timer, pause, false);
    // Held until OnMovedItem plays it after a finished product; its completion starts the next
    // run.
    _cycle->Pause()->CompletedEvent.Add(this, &ConveyorPointView::PlayProduction);
    _inputPoint->SetActive(true);
    _inputPoint->TriggerEnterAction.Add(this, &ConveyorPointView::OnInputTriggerEnter);
    _outputPoint->SetActive(true);
    _outputPoint->TriggerEnterAction.Add(this, &ConveyorPointView::OnOutputTriggerEnter);
    BasePointView::SetConfig(config);
}

void ConveyorPointView::OnInputTriggerEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    // The 0 does not mean all here: without creating a bill, one item moves per call, whatever the
    // count.
    _items->LateMoveItemsFromPlayer(*_inputStorage, _inputStorage->ParamType(), 0, false);
    // If the belt is busy when this fires, the call returns and the item waits in the storage for
    // the timer to start the next run.
    InvokeSystem::StartInvoke({this, &ConveyorPointView::PlayProduction}, START_DELAY);
}

void ConveyorPointView::OnOutputTriggerEnter(Collider& other) {
    // Here 0 takes everything the output storage holds.
    if (IsPlayer(other))
        _items->LateMoveItemsToPlayerFromPoint(*_outputStorage, _outputStorage->ParamType(), 0);
}

// One item on the belt at a time: a second start would rewind the clip, and the item already pressed would never
// come out as a product.
void ConveyorPointView::PlayProduction() {
    // _isWorking covers the run from picking the item to the product leaving the transit point,
    // and the timer covers the pause after it.
    if (_isWorking || _cycle->IsActive())
        return;
    _currentItem = LastValue(_items->GetItemFromParent(*_inputStorage, _inputStorage->ParamType()));
    // Returns before _isWorking is set, so an empty storage does not block the next start.
    if (!_currentItem)
        return;
    _isWorking = true;
    _currentItem->OnMoved.Add(this, &ConveyorPointView::OnMovedToSpawnPoint);
    _currentItem->MoveTo(_outputSpawnPoint->Position(), STEP_DELAY);
}

void ConveyorPointView::OnMovedToSpawnPoint(CollectableItem& item, bool /*despawn*/) {
    item.OnMoved.Remove(this, &ConveyorPointView::OnMovedToSpawnPoint);
    _conveyorAnimation->Play();
}

void ConveyorPointView::OnBeltEvent(std::string_view name) {
    // Clip events whose names match no AnimationEventType are ignored.
    if (const std::optional<AnimationEventType> type = ParseEnum<AnimationEventType>(name))
        ExecuteEvent(*type);
}

void ConveyorPointView::ExecuteEvent(AnimationEventType eventType) {
    // The exchange empties _currentItem, so a repeated start event finds nothing to remove.
    if (eventType == AnimationEventType::ConveyorCycleStart && _currentItem)
        _items->RemoveItem(*std::exchange(_currentItem, nullptr));
    else if (eventType == AnimationEventType::ConveyorCycleComplete)
        SpawnProduct();
}

void ConveyorPointView::SpawnProduct() {
    // The product belongs to the output storage from here on, so it counts there while still on
    // the belt.
    CollectableItem& product =
        _items->SpawnItem(*_outputStorage, _outputStorage->ParamType(), _outputSpawnPoint->Position());
    product.OnMoved.Add(this, &ConveyorPointView::OnMovedItem);
    product.MoveTo(_outputTransitPoint->Position(), STEP_DELAY);
}

void ConveyorPointView::OnMovedItem(CollectableItem& item, bool /*despawn*/) {
    item.OnMoved.Remove(this, &ConveyorPointView::OnMovedItem);
    // The slot is in the container's local space, hence LocalMove; the earlier legs went to the
    // world positions of nodes.
    item.PlayBehavior(ItemBehaviorType::LocalMove, _items->GetPosition(item, *_outputStorage), STEP_DELAY);
    // Cleared before the timer starts, because PlayProduction, which the timer calls, returns
    // while it is set.
    _isWorking = false;
    _cycle->Play();
}

} // namespace sh
