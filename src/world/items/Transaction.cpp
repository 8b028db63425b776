/*
 * Counts down a wait and asks the factory to move one item each time it runs out, until the count
 * is used up.
 */
#include "world/items/Transaction.h"

#include "engine/base/Log.h"
#include "world/items/CollectableItem.h"

namespace sh {

Transaction::Transaction(CollectableItemsFactory& factory, IStorage& from, IStorage& to, GameParamType itemType,
                         ItemBehaviorType behaviourType, int count)
    : _itemsFactory(factory), _from(&from), _to(&to), _itemType(itemType), _behaviourType(behaviourType),
      _count(count) {
    if (count == 0)
        Log::Error("Can`t move 0 items");
}

void Transaction::Tick(float deltaTime) {
    if (!_active || (_currentTime -= deltaTime) > 0)
        return;
    // The count drops even when no item is found, so an empty source cannot keep the transaction
    // running.
    if (const Ref<CollectableItem> item = _itemsFactory.GetLastItemFrom(*_from, _itemType))
        _itemsFactory.MoveItem(_behaviourType, *item, *_to, false);
    _active = --_count != 0;
    // Starts a full wait again; time overshot in this tick is not carried over.
    ResetCurrentTime();
}

} // namespace sh
