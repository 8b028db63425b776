/*
 * Declares the timed transfer that the factory ticks and that runs only between Start and Stop or
 * the end of its count.
 */
#pragma once

#include "world/items/CollectableItemsFactory.h"

namespace sh {

/// Moves a number of items from one holder to another, one after each wait.
class Transaction {
public:
    static constexpr float DEFAULT_DELAY = 0.5f;

    Transaction(CollectableItemsFactory& factory, IStorage& from, IStorage& to, GameParamType itemType,
                ItemBehaviorType behaviourType, int count);

    // Does not reset the wait, so a start after Stop goes on with the time left.
    void Start() { _active = _count != 0; }
    void Stop() { _active = false; }
    // Restarts the current wait as well.
    void SetDelay(float delay) { _delay = _currentTime = delay; }
    void ResetCurrentTime() { _currentTime = _delay; }
    bool IsActive() const { return _active; }
    void Tick(float deltaTime);

private:
    CollectableItemsFactory& _itemsFactory;
    Ref<IStorage> _from;
    Ref<IStorage> _to;
    GameParamType _itemType;
    ItemBehaviorType _behaviourType;
    int _count;
    float _delay = DEFAULT_DELAY;
    // Starts full, so the first item also waits.
    float _currentTime = DEFAULT_DELAY;
    bool _active = false;
};

} // namespace sh
