/*
 * Fills a storage with one type of item on a timer and hands the items out, to the player on the
 * pad after a short wait, or at once to a storage passed to TryTakeItem. The _spawnItemDelay
 * progress drives TrySpawnItem. Entering the pad only records that the player is there;
 * OnPlayerStop starts _progressTake, whose completion moves one item through OnTake and
 * MoveItemToPlayer. SetConfig must run first, as it creates both progresses.
 */
#include "world/items/BaseGeneratorView.h"

#include "core/balance/BalanceConfig.h"
#include "core/camera/CameraLook.h"
#include "core/params/GameParamFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/CollectionExtensions.h"
#include "world/items/CollectableItem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerInputSystem.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"

namespace sh {

namespace {

/// The tutorial's first order.
constexpr int TUTORIAL_ITEM_COUNT = 3;

} // namespace

SH_COMPONENT(BaseGeneratorView);

void BaseGeneratorView::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _spawnStorage, _collectView, _spawnItemType, _cameraLook);
    fields.Require({"spawnStorage", "collectView", "spawnItemType"});
}

void BaseGeneratorView::SetConfig(const BasePointConfig& config) {
    const PointLevelConfig* row = FindLevelRow(config, _gameSystem->Level());
    // A level without a row leaves the generator idle: nothing is subscribed and no timer exists.
    if (!row)
        return;
    BasePointView::SetConfig(config);
    CreateLevelParams(*row);
    CreateTimers();
    _stockLimit = _params->GetParamValue(this, GameParamType::Capacity);
    _collectView->TriggerEnterAction.Add(this, &BaseGeneratorView::OnCollectEnter);
    _collectView->TriggerExitAction.Add(this, &BaseGeneratorView::OnCollectExit);
    _playerView->OnPlayerStop.Add(this, &BaseGeneratorView::StartTake);
    _spawnStorage->SetStorageParamType(_spawnItemType);
    // The spawn progress was paused when created, so the first item comes after SpawnResourceDelay
    // plus one full Timer period.
    InvokeSystem::StartInvoke({this, [this] { _spawnItemDelay->Play(); }}, Balance().SpawnResourceDelay);
}

void BaseGeneratorView::CreateTimers() {
    const float period = _params->GetParamValue(this, GameParamType::Timer);
    _spawnItemDelay = _progresses->CreateProgress(this, GameParamType::Timer, period, true)->Pause();
    _spawnItemDelay->CompletedEvent.Add(this, &BaseGeneratorView::TrySpawnItem);
    _progressTake =
        _progresses->CreateProgress(this, GameParamType::TakePrisonerTimer, Balance().CollectItemDelay, false);
    _progressTake->Pause()->CompletedEvent.Add(this, &BaseGeneratorView::OnTake);
}

void BaseGeneratorView::TrySpawnItem() {
    const int stock = _collectableItemsFactory->GetItemCountFromStorage(*_spawnStorage, _spawnItemType);
    // While the player stands on the pad, an item is added only to an empty stock. With a limit of
    // 3, a stock of 2 grows to 3 when he is away and stays at 2 when he is there. A limit of 2.5
    // also lets the stock reach 3, as 2 is still below it.
    if (static_cast<float>(stock) >= _stockLimit || (_playerEnter && stock > 0))
        return;
    CollectableItem& item = _collectableItemsFactory->SpawnItem(*_spawnStorage, _spawnItemType);
    item.SetFuturePosition(_collectableItemsFactory->GetPosition(item, *_spawnStorage));
    item.SetLocalPosition(item.FuturePosition());
    // This is the class's own event, not the factory's method of the same name. It is raised once
    // the item lies in its slot.
    SpawnItem();
}

void BaseGeneratorView::OnCollectEnter(Collider& other) {
    if (IsPlayer(other))
        _playerEnter = true;
}

void BaseGeneratorView::OnCollectExit(Collider& other) {
    if (!IsPlayer(other))
        return;
    // Cleared before HideProgressBar, whose CanHandOut check then pauses the wait.
    _playerEnter = false;
    HideProgressBar();
}

bool BaseGeneratorView::CanHandOut() const {
    return _playerEnter && !_playerView->ItemIsFull();
}

void BaseGeneratorView::StartTake() {
    if (!_progressTake->IsActive() && CanHandOut())
        _progressTake->Play();
}

void BaseGeneratorView::OnTake() {
    if (!_playerEnter || _inputSystem->IsPressed())
        return;
    PlayAnimation();
    MoveItemToPlayer();
    HideProgressBar();
}

// Restarts the wait, and pauses it only when the player has left or is full. Otherwise it runs on,
// so one stop can yield item after item.
void BaseGeneratorView::HideProgressBar() {
    _progressTake->Reset();
    if (!CanHandOut())
        _progressTake->Pause();
}

void BaseGeneratorView::MoveItems() {
    if (_playerEnter)
        MoveItemToPlayer();
}

void BaseGeneratorView::MoveItemToPlayer() {
    const int carried = _collectableItemsFactory->GetItemCountFromPlayer(_spawnItemType);
    const Ref<CollectableItem> item = LastItem();
    if (!item || carried == ClampToInt(_playerView->Capacity()))
        return;
    item->ViewConfig().GetNode().SetLocalRotation(NO_ROTATION);
    _collectableItemsFactory->MoveItem(ItemBehaviorType::MoveJump, *item, *_playerView, false);
    // Equality raises this event once, at the third item, while the two below go out with each
    // item.
    if (++_handedToPlayer == TUTORIAL_ITEM_COUNT)
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TakeResources);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GotJudgeItem);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GotDogRes);
}

bool BaseGeneratorView::HasToldOfFirstOrder() const {
    return _handedToPlayer >= TUTORIAL_ITEM_COUNT;
}

// Does not check for room in the storage, so that is up to the caller.
bool BaseGeneratorView::TryTakeItem(IStorage& storage) {
    const Ref<CollectableItem> item = LastItem();
    if (item)
        _collectableItemsFactory->MoveItem(ItemBehaviorType::MoveJump, *item, storage, false);
    return item != nullptr;
}

Ref<CollectableItem> BaseGeneratorView::LastItem() const {
    return LastValue(_collectableItemsFactory->GetItemFromParent(*_spawnStorage, _spawnItemType));
}

void BaseGeneratorView::CameraLook() {
    if (_cameraLook)
        _cameraLook->Launch();
}

} // namespace sh
