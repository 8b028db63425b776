/*
 * Keeps one list of live items and works out what a holder has by filtering that list on the
 * item's parent. Items come from the pool through Spawn, change holder through MoveItem or
 * CollectBill, which both hand over to Send, and are settled in OnItemMoved when the flight ends.
 * Send sets the new parent at the start of the flight, so counts and slots treat the item as
 * arrived before it lands. Batches and delayed moves build on this path with a delay per item or
 * with After. RemoveItem takes an item out of the lists and returns it to the pool.
 */
#include "world/items/CollectableItemsFactory.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/state/GameSystem.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/CollectionExtensions.h"
#include "engine/base/Lists.h"
#include "engine/platform/Device.h"
#include "world/items/CollectableItem.h"
#include "world/items/ItemLayout.h"
#include "world/items/Transaction.h"
#include "world/player/PlayerView.h"
#include "world/points/PointStorageView.h"

namespace sh {

namespace {

constexpr float MOVE_ITEMS_SPEED = 0.02f; // seconds between the items of a batch
// Factor on the wait for each further step of a MoveItemsToPlayer chain.
constexpr float INCREASE_ITEMS_SPEED = 0.95f;
constexpr float SWEEP_RADIUS = 1;

/// Tests for the items of one type, or of any, in one holder.
auto HeldBy(const IStorage& parent, GameParamType type) {
    // The predicate holds the parent by reference, so it must not outlive the query it is built
    // for. Null entries fail the test.
    return [&parent, type](const CollectableItem* item) {
        return item && (type == GameParamType::None || item->Type() == type) && item->Parent() == &parent;
    };
}

float HeightOf(const CollectableItem* item) {
    return item->Position().y;
}

} // namespace

// Defined here because the header only forward-declares Transaction, and destroying the vector of
// unique_ptr needs the complete type.
CollectableItemsFactory::CollectableItemsFactory() = default;
CollectableItemsFactory::~CollectableItemsFactory() = default;

void CollectableItemsFactory::Init() {
    _levels->OnDestroyLevel.Add(this, &CollectableItemsFactory::OnDestroyLevel);
}

void CollectableItemsFactory::OnDestroyLevel() {
    // The list is swapped out first: RemoveItem erases from _items, which would otherwise upset
    // the loop that walks it.
    for (CollectableItem* item : std::exchange(_items, {}))
        if (item)
            RemoveItem(*item);
    // Ends the life of every Transaction reference that CreateTransaction has handed out.
    _transactions.clear();
}

// Of the items, only those on a steady walk have anything to do in a tick; the others move by their tweens.
void CollectableItemsFactory::Tick(float deltaTime) {
    // Walked by index because an item's tick may lead to TickWhileMoving, and an append would
    // invalidate iterators. RemoveItem only blanks its entry, so positions hold during the loop.
    for (size_t i = 0; i < _moving.size(); ++i)
        if (CollectableItem* item = _moving[i]; item && item->IsMoving())
            item->Tick(deltaTime);
    // Drops the entries blanked by RemoveItem and the items that have stopped, now that no loop is
    // using the list.
    std::erase_if(_moving, [](const Ref<CollectableItem>& item) { return !item || !item->IsMoving(); });
    for (size_t i = 0; i < _transactions.size(); ++i)
        _transactions[i]->Tick(deltaTime);
}

bool CollectableItemsFactory::IsPlayer(const IStorage* storage) const {
    return storage == &*_player;
}

ItemList CollectableItemsFactory::GetItemFromParent(const IStorage& parent, GameParamType type) const {
    return Filter(_items, HeldBy(parent, type));
}

int CollectableItemsFactory::GetItemCountFromStorage(const IStorage& parent, GameParamType type) const {
    return CountIf(_items, HeldBy(parent, type));
}

int CollectableItemsFactory::GetItemCountFromPlayer(GameParamType type) const {
    return GetItemCountFromStorage(*_player, type);
}

int CollectableItemsFactory::GetResourceCountFromPlayer() const {
    return CountIf(_items, [&](const CollectableItem* item) { return IsPlayerResource(item); });
}

ItemList CollectableItemsFactory::PlayerResources() const {
    return Filter(_items, [&](const CollectableItem* item) { return IsPlayerResource(item); });
}

bool CollectableItemsFactory::IsPlayerResource(const CollectableItem* item) const {
    return item && !item->IsMoney() && IsPlayer(item->Parent());
}

Ref<CollectableItem> CollectableItemsFactory::GetFirstItemFrom(const IStorage& parent, GameParamType type) const {
    return FirstOf(_items, HeldBy(parent, type));
}

// A Center holder yields nothing, so a Transaction out of one uses up its count without moving an
// item. A Tower gives its highest item, other layouts the one spawned last.
Ref<CollectableItem> CollectableItemsFactory::GetLastItemFrom(const IStorage& parent, GameParamType type) const {
    if (parent.StorageType() == ItemStorageType::Center)
        return nullptr;
    ItemList items = GetItemFromParent(parent, type);
    if (parent.StorageType() == ItemStorageType::Tower)
        Sort(items);
    return LastValue(items);
}

// Stable, so items at one height keep their spawn order and the last value is the newest of the
// highest. It compares world positions, so an item in flight is ranked by where it is now.
void CollectableItemsFactory::Sort(ItemList& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const CollectableItem* a, const CollectableItem* b) { return HeightOf(a) < HeightOf(b); });
}

// Tower and Center count whatever the holder has at the moment of the call, so MoveItem asks for
// the slot while the item still belongs to its old holder. A layout without a case gives the
// origin.
Vec3 CollectableItemsFactory::GetPosition(const CollectableItem& item, const IStorage& parent,
                                          ItemStorageType storageType) const {
    switch (storageType == ItemStorageType::None ? parent.StorageType() : storageType) {
    // The bills that fly to the player's pocket are no part of his stack.
    case ItemStorageType::Tower:
        return TowerSlot(item, IsPlayer(&parent) ? PlayerResources() : GetParentItems(parent));
    case ItemStorageType::Center:
        return CenterSlot(item, GetItemCountFromStorage(parent, item.Type()), parent);
    case ItemStorageType::Wall: {
        // The item itself is left out, because it may already belong to the holder:
        // ConveyorPointView asks for a product's slot after spawning it there. Counting it would
        // shift it one place on.
        const auto isHeld = HeldBy(parent, item.Type());
        const int others =
            CountIf(_items, [&](const CollectableItem* other) { return other != &item && isHeld(other); });
        return WallSlot(item, others, parent);
    }
    default:
        return Vec3(0);
    }
}

// Appending here is what gives the queries their spawn order.
CollectableItem& CollectableItemsFactory::Spawn(IStorage& parent, ItemBehaviorType behavior, GameParamType type) {
    CollectableItem& item = _itemPool->Spawn();
    item.Reset(parent, behavior, type);
    _items.emplace_back(&item);
    return item;
}

ItemList CollectableItemsFactory::SpawnItems(IStorage& storage, GameParamType type, float value,
                                             ItemBehaviorType spawnBehavior) {
    ItemList items;
    // A fractional value rounds up: 2.5 gives three items, since 2 is still below it and 3 is not.
    // Zero or less gives none.
    while (static_cast<float>(items.size()) < value) {
        CollectableItem& item = Spawn(storage, spawnBehavior, type);
        item.SetLoose(true);
        item.OnCollected.Add(this, &CollectableItemsFactory::OnCollected);
        items.emplace_back(&item);
    }
    return items;
}

CollectableItem& CollectableItemsFactory::SpawnItem(IStorage& parent, GameParamType type) {
    CollectableItem& item = Spawn(parent, ItemBehaviorType::Scale, type);
    // The parent comes first, because the local position and rotation set next are relative to it.
    item.SetItemParent(&parent);
    item.SetLocalPosition(Vec3(0));
    item.GetNode().SetLocalRotation(NO_ROTATION);
    return item;
}

CollectableItem& CollectableItemsFactory::SpawnItem(IStorage& parent, GameParamType type, Vec3 position) {
    CollectableItem& item = Spawn(parent, ItemBehaviorType::Jump, type);
    item.SetItemParent(&parent);
    item.SetPosition(position);
    return item;
}

void CollectableItemsFactory::TickWhileMoving(CollectableItem& item) {
    // An item entered twice would be ticked twice in a frame.
    if (!Contains(_moving, &item))
        _moving.emplace_back(&item);
}

// Does not raise OnDespawnedItem; callers whose listeners need it raise it themselves afterwards.
void CollectableItemsFactory::RemoveItem(CollectableItem& item) {
    // Pooled items are used again, so handlers left here would fire for the item's next life.
    item.OnMoved.Clear();
    item.OnCollected.Clear();
    item.OnAutoDestroy.Clear();
    RemoveFirst(_items, &item);
    // Blanked rather than erased, since this can run from inside the loop in Tick, which skips the
    // empty entry and erases it later.
    for (Ref<CollectableItem>& moving : _moving)
        if (moving == &item)
            moving = {};
    _itemPool->Despawn(item);
}

void CollectableItemsFactory::DeleteItemsFromStorage(const IStorage& storage) {
    // GetParentItems returns a separate list, so removing from _items does not disturb the loop.
    // Listeners are told after the removal and find the holder's count already lowered.
    for (const Ref<CollectableItem>& item : GetParentItems(storage)) {
        RemoveItem(*item);
        OnDespawnedItem(*item);
    }
}

void CollectableItemsFactory::AutoDestroy(CollectableItem& moneyItem) {
    moneyItem.OnAutoDestroy.Add(this, &CollectableItemsFactory::RemoveItem);
    moneyItem.AutoDestroy();
}

// The order matters: slot, transition and start event are all taken while the item still has its
// old parent, and Send then changes it. The end event follows from OnItemMoved after the flight.
void CollectableItemsFactory::MoveItem(ItemBehaviorType type, CollectableItem& item, IStorage& newParent, bool despawn,
                                       float delay) {
    if (item.Move())
        return;
    const Vec3 slot = GetPosition(item, newParent);
    item.SetTransition(item.Parent(), &newParent);
    OnStartTransactionFromTo(item, item.Parent(), &newParent);
    Send(item, newParent, type, slot, despawn, delay);
    if (IsPlayer(&newParent))
        Vibrate();
}

void CollectableItemsFactory::Send(CollectableItem& item, IStorage& to, ItemBehaviorType type, Vec3 position,
                                   bool despawn, float delay) {
    // No longer loose, so a further touch is ignored by OnCollected and a money sweep passes it
    // over.
    item.SetLoose(false);
    item.SetItemParent(&to);
    item.PlayBehavior(type, position, delay);
    item.SetDespawn(despawn);
    item.OnMoved.Add(this, &CollectableItemsFactory::OnItemMoved);
}

void CollectableItemsFactory::OnItemMoved(CollectableItem& item, bool despawn) {
    // Send subscribes anew for each flight; without this, the next landing would be handled twice.
    item.OnMoved.Remove(this, &CollectableItemsFactory::OnItemMoved);
    // Copied before the item can go back to the pool, because the end event below still needs both
    // holders.
    const CollectableItem::Transition transition = item.GetTransition();
    if (item.IsMoney() && IsPlayer(item.Parent()))
        _player->PlayGetMoneyParticle();
    if (despawn) {
        RemoveItem(item);
        OnDespawnedItem(item);
    }
    OnEndTransactionFromTo(item, transition.From, transition.To);
}

void CollectableItemsFactory::OnCollected(CollectableItem& item) {
    if (!item.IsLoose())
        return;
    if (item.IsMoney()) {
        CollectBills(item);
    } else if (_player->ItemIsFull()) {
        // Leaves the item open to another touch, for when the player has room again.
        item.EnableCollider(true);
    } else {
        MoveItem(ItemBehaviorType::MoveJump, item, *_player, false);
        OnUpdateUIItem();
    }
}

void CollectableItemsFactory::CollectBills(CollectableItem& touched) {
    // Collected before the search, which clears its loose mark, so the sweep does not find it and
    // credit it a second time.
    CollectBill(touched, touched.Reward());
    // Loose ones only: a register credits its own pile.
    const ItemList nearby = Filter(_items, [&](const CollectableItem* item) {
        return item && item->IsMoney() && item->IsLoose() && !item->BlockDetect() &&
               glm::distance(item->Position(), _player->Position()) <= SWEEP_RADIUS;
    });
    for (const Ref<CollectableItem>& bill : nearby)
        CollectBill(*bill, touched.Reward());
}

// Goes past MoveItem, so there is no start event or vibration, and the transition for the end
// event must be set here before Send changes the parent. The currency is credited at once, not on
// landing, and the bill despawns when it arrives.
void CollectableItemsFactory::CollectBill(CollectableItem& bill, int reward) {
    bill.EnableCollider(false);
    bill.SetTransition(bill.Parent(), &*_player);
    Send(bill, *_player, ItemBehaviorType::Move, _player->ItemsMoneyContainer().Position(), true, 0);
    _gameSystem->AddCurrency(GameParamType::Soft, reward, SoftReceivedPlace::none);
}

void CollectableItemsFactory::MoveItemsFromTo(IStorage& from, IStorage& to, GameParamType type, int count,
                                              bool despawn) {
    ItemList items = GetItemFromParent(from, type);
    Sort(items);
    // Counts back from the end of the sorted list, so k = 1 is the highest item. The delays run
    // 0.02, 0.04, 0.06 and so on, and a count above what is held is cut down to it.
    for (int k = 1; k <= std::min(count, Count(items)); ++k) {
        CollectableItem& item = *items[items.size() - k];
        MoveItem(ItemBehaviorType::MoveJump, item, to, despawn, MOVE_ITEMS_SPEED * static_cast<float>(k));
        // The item has changed parent by now, so it is not compared with itself. While another of
        // the player's resources sits at exactly its height, the stack is left as it is.
        const auto isLevelWithIt = [&](const CollectableItem* other) { return HeightOf(other) == HeightOf(&item); };
        if (IsPlayer(&from) && !AnyOf(PlayerResources(), isLevelWithIt))
            RestackPlayerItems(item);
    }
}

void CollectableItemsFactory::MoveItemsFromPlayerToPoint(IStorage& to, GameParamType type, int count, bool despawn,
                                                         bool createIfNotExist) {
    // Without createIfNotExist this is the only use of the count: 0 still moves one item, and a
    // negative count moves none.
    if (count < 0)
        return;
    const Ref<CollectableItem> item = createIfNotExist ? CreateOnPlayer(type, count) : TopItemFor(to, type);
    if (!item)
        return;
    // Taking an item from under others leaves a gap, so the rest are restacked. The top item
    // leaves no gap, and money is not part of the stack.
    const auto isAboveIt = [&](const CollectableItem* other) { return HeightOf(other) > HeightOf(item); };
    if (!item->IsMoney() && AnyOf(PlayerResources(), isAboveIt))
        RestackPlayerItems(*item);
    MoveItem(ItemBehaviorType::MoveJump, *item, to, despawn);
    ++_currentCollectIteration;
    OnUpdateUIItem();
}

Ref<CollectableItem> CollectableItemsFactory::CreateOnPlayer(GameParamType type, int price) {
    // Tested before spawning, so a player who cannot pay gets no item and nothing has to be
    // undone.
    if (!_gameSystem->IsEnoughCurrency(GameParamType::Soft, static_cast<float>(price)))
        return nullptr;
    CollectableItem& item = SpawnItem(*_player, type);
    if (item.IsMoney())
        _gameSystem->SpendCurrency(GameParamType::Soft, static_cast<float>(price), SoftReceivedPlace::none);
    return &item;
}

Ref<CollectableItem> CollectableItemsFactory::TopItemFor(const IStorage& to, GameParamType type) const {
    // Only a PointStorageView asking for a definite type gets an item; for other targets the
    // caller receives null and stops.
    if (!dynamic_cast<const PointStorageView*>(&to) || type == GameParamType::None)
        return nullptr;
    ItemList items = GetItemFromParent(*_player, type);
    Sort(items);
    return LastValue(items);
}

// Rebuilds the stack from the origin in spawn order, leaving out the departing item, which may
// still count as the player's. With scales 0.2, 0.4 and 0.2 the heights become 0, 0.3 and 0.6.
void CollectableItemsFactory::RestackPlayerItems(const CollectableItem& leaving) {
    const CollectableItem* below = nullptr;
    for (CollectableItem* item : PlayerResources()) {
        if (item == &leaving)
            continue;
        // Set before the next round, because SlotAbove builds on the future position of the item
        // below.
        item->SetFuturePosition(below ? SlotAbove(*below, *item) : Vec3(0));
        item->SetLocalPosition(item->FuturePosition());
        below = item;
    }
}

void CollectableItemsFactory::MoveMoneyFromPlayer(IStorage& to, GameParamType type, int count, bool despawn) {
    // The player gives no more than he has: with 30 held and 50 asked, one bill worth 30 is sent.
    // With nothing held, no bill is made.
    const float amount = std::min(_params->GetParamValue(&*_gameSystem, type), static_cast<float>(count));
    if (amount != 0)
        MoveItemsFromPlayerToPoint(to, type, static_cast<int>(amount), despawn, true);
}

// Takes the latest spawned first. The first item leaves at once and the others follow 0.02 seconds
// apart.
void CollectableItemsFactory::MoveItemsToPlayerFromPoint(IStorage& from, GameParamType type, int count) {
    ClearCurrentCollectIteration();
    if (_player->ItemIsFull())
        return;
    const ItemList items = Inverted(GetItemFromParent(from, type));
    const int taken = count == 0 ? Count(items) : std::min(count, Count(items));
    for (int i = 0; i < taken; ++i) {
        MoveItem(ItemBehaviorType::MoveJump, *items[i], *_player, false, MOVE_ITEMS_SPEED * static_cast<float>(i));
        OnUpdateUIItem();
    }
}

// Moves one item, then schedules itself with the remaining list, which each step copies. The chain
// ends when the list is empty, the player is full or the holder is gone. Fullness is tested after
// the move, so a call with items tries at least one.
void CollectableItemsFactory::MoveItemsToPlayer(ItemList items, IStorage& newParent, bool despawn) {
    if (items.empty())
        return;
    MoveItem(ItemBehaviorType::MoveJump, *items.back(), newParent, despawn);
    items.pop_back();
    ++_currentCollectIteration;
    if (_player->ItemIsFull())
        return;
    OnUpdateUIItem();
    // The waits shrink from 0.019 at iteration 1 to 0.01805 at iteration 2. The counter is shared
    // with MoveItemsFromPlayerToPoint and keeps its value between calls until
    // ClearCurrentCollectIteration, so a new chain may start fast.
    const float wait = MOVE_ITEMS_SPEED * std::pow(INCREASE_ITEMS_SPEED, static_cast<float>(_currentCollectIteration));
    After(wait, newParent, [=, this](IStorage& to) { MoveItemsToPlayer(items, to, despawn); });
}

void CollectableItemsFactory::LateMoveItemsFromPlayer(IStorage& to, GameParamType type, int count, bool despawn) {
    After(CollectDelay(), to,
          [=, this](IStorage& point) { MoveItemsFromPlayerToPoint(point, type, count, despawn, false); });
}

void CollectableItemsFactory::LateMoveMoneyFromPlayer(IStorage& to, GameParamType type, int count, bool despawn) {
    After(CollectDelay(), to, [=, this](IStorage& point) { MoveMoneyFromPlayer(point, type, count, despawn); });
}

void CollectableItemsFactory::LateMoveItemsToPlayerFromPoint(IStorage& from, GameParamType type, int count) {
    After(CollectDelay(), from, [=, this](IStorage& point) { MoveItemsToPlayerFromPoint(point, type, count); });
}

float CollectableItemsFactory::CollectDelay() const {
    return _balance->DefaultBalance().CollectDelay;
}

void CollectableItemsFactory::After(float seconds, IStorage& storage, std::function<void(IStorage&)> move) {
    // The holder is kept as a Ref and tested when the time is up, so a move to a holder that has
    // gone is dropped. The callback gets it as an argument and need not keep its own reference.
    const auto run = [holder = Ref<IStorage>(&storage), move = std::move(move)] {
        if (holder)
            move(*holder);
    };
    InvokeSystem::StartInvoke({this, run}, seconds);
}

Transaction& CollectableItemsFactory::CreateTransaction(IStorage& from, IStorage& to, GameParamType type,
                                                        ItemBehaviorType behavior, int count) {
    // Each transaction is allocated on its own, so the returned reference stays valid when the
    // vector grows.
    return *_transactions.emplace_back(std::make_unique<Transaction>(*this, from, to, type, behavior, count));
}

void CollectableItemsFactory::Vibrate() {
    _device->Vibrate(Haptic::LightImpact);
}

} // namespace sh
