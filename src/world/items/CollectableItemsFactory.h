#pragma once

#include <memory>
#include <vector>

#include "core/Interfaces.h"
#include "core/enums/GameParamType.h"
#include "engine/scene/Pool.h"
#include "world/items/IStorage.h"
#include "world/items/ItemBehaviorType.h"

namespace sh {

class CollectableItem;
class Device;
class GameBalanceConfigs;
class GameParamFactory;
class GameSystem;
class LevelSystem;
class PlayerView;
class Transaction;

using ItemList = std::vector<Ref<CollectableItem>>;

/// Owns every live item. Each spawn, move between holders and despawn goes through it.
class CollectableItemsFactory : public Service, public ITickableSystem {
public:
    /// The player's load changed.
    Event<> OnUpdateUIItem;
    Event<CollectableItem&> OnDespawnedItem;
    /// (item, from, to)
    Event<CollectableItem&, Ref<IStorage>, Ref<IStorage>> OnStartTransactionFromTo;
    Event<CollectableItem&, Ref<IStorage>, Ref<IStorage>> OnEndTransactionFromTo;

    CollectableItemsFactory();
    ~CollectableItemsFactory() override;

    void Init();
    void Tick(float deltaTime) override;

    // Queries, in spawn order. The type None stands for every type. An item on its way to a holder counts as held.
    ItemList GetItemFromParent(const IStorage& parent, GameParamType type) const;
    ItemList GetParentItems(const IStorage& parent) const { return GetItemFromParent(parent, GameParamType::None); }
    int GetItemCountFromStorage(const IStorage& parent, GameParamType type) const;
    int GetItemCountFromPlayer(GameParamType type) const;
    /// Everything but money.
    int GetResourceCountFromPlayer() const;
    Ref<CollectableItem> GetFirstItemFrom(const IStorage& parent, GameParamType type) const;
    Ref<CollectableItem> GetLastItemFrom(const IStorage& parent, GameParamType type) const;
    /// Lowest in the world first.
    static void Sort(ItemList& items);
    /// The slot for the item in the holder's container. The layout None stands for the holder's own.
    Vec3 GetPosition(const CollectableItem& item, const IStorage& parent,
                     ItemStorageType storageType = ItemStorageType::None) const;

    /// Loose items, which the player picks up by touching them.
    ItemList SpawnItems(IStorage& storage, GameParamType type, float value, ItemBehaviorType spawnBehavior);
    CollectableItem& SpawnItem(IStorage& parent, GameParamType type);
    CollectableItem& SpawnItem(IStorage& parent, GameParamType type, Vec3 position);

    /// Does nothing while the item is in flight.
    void MoveItem(ItemBehaviorType type, CollectableItem& item, IStorage& newParent, bool despawn, float delay = 0);
    /// Ticks the item on its steady walk, from now until it stops or is removed.
    void TickWhileMoving(CollectableItem& item);
    /// The highest items first.
    void MoveItemsFromTo(IStorage& from, IStorage& to, GameParamType type, int count, bool despawn);
    /// One item per call. With `createIfNotExist` it is a new bill worth `count`, which the player is charged.
    void MoveItemsFromPlayerToPoint(IStorage& to, GameParamType type, int count, bool despawn, bool createIfNotExist);
    void MoveMoneyFromPlayer(IStorage& to, GameParamType type, int count, bool despawn);
    /// A count of 0 takes all.
    void MoveItemsToPlayerFromPoint(IStorage& from, GameParamType type, int count);
    /// One by one from the end, faster and faster, until the player is full.
    void MoveItemsToPlayer(ItemList items, IStorage& newParent, bool despawn);

    // The same, after the balance's CollectDelay.
    void LateMoveItemsFromPlayer(IStorage& to, GameParamType type, int count, bool despawn);
    void LateMoveMoneyFromPlayer(IStorage& to, GameParamType type, int count, bool despawn);
    void LateMoveItemsToPlayerFromPoint(IStorage& from, GameParamType type, int count);

    /// A timed transfer that the factory drives until the level ends. It waits for its Start.
    Transaction& CreateTransaction(IStorage& from, IStorage& to, GameParamType type, ItemBehaviorType behavior,
                                   int count);

    void RemoveItem(CollectableItem& item);
    void DeleteItemsFromStorage(const IStorage& storage);
    void AutoDestroy(CollectableItem& moneyItem);

    void Vibrate();
    void ClearCurrentCollectIteration() { _currentCollectIteration = 0; }

private:
    CollectableItem& Spawn(IStorage& parent, ItemBehaviorType behavior, GameParamType type);
    void OnDestroyLevel();
    void Send(CollectableItem& item, IStorage& to, ItemBehaviorType type, Vec3 position, bool despawn, float delay);
    void OnItemMoved(CollectableItem& item, bool despawn);
    void OnCollected(CollectableItem& item);
    void CollectBills(CollectableItem& touched);
    void CollectBill(CollectableItem& bill, int reward);
    Ref<CollectableItem> CreateOnPlayer(GameParamType type, int price);
    Ref<CollectableItem> TopItemFor(const IStorage& to, GameParamType type) const;
    bool IsPlayerResource(const CollectableItem* item) const;
    ItemList PlayerResources() const;
    void RestackPlayerItems(const CollectableItem& leaving);
    float CollectDelay() const;
    void After(float seconds, IStorage& storage, std::function<void(IStorage&)> move);
    bool IsPlayer(const IStorage* storage) const;

    Inject<LevelSystem> _levels{this};
    Inject<PlayerView> _player{this};
    Inject<PoolOf<CollectableItem>> _itemPool{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<Device> _device{this};

    ItemList _items;
    /// Those of the items that are on a steady walk, in the order they set off.
    ItemList _moving;
    std::vector<std::unique_ptr<Transaction>> _transactions;
    int _currentCollectIteration = 0;
};

} // namespace sh
