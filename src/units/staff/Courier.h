#pragma once

#include "units/staff/StaffUnit.h"
#include "world/items/IStorage.h"

namespace sh {

class BaseGeneratorView;
class CollectableItemsFactory;

/// A worker who fetches one item at a time from a generator, and carries it in his hands.
class Courier : public StaffUnit, public IStorage {
public:
    void Describe(Fields& fields) override;
    void TearDown() override;

    ItemStorageType StorageType() const override { return _storageType; }
    Node& Transform() const override { return GetNode(); }
    Node& ItemsContainer() const override { return *_collectPoint; }

protected:
    /// False, and he stays where he is, when the level has no generator of that item.
    bool SetOutForGenerator(GameParamType type, float arrivalDistance);
    /// False when the generator is empty.
    bool TryTakeItem();
    /// An item still on its way into his hands cannot be handed on.
    bool IsCatchingItem() const;
    GameParamType ItemType() const { return _itemType; }
    void EmptyHands();

private:
    Ref<Node> _collectPoint;
    ItemStorageType _storageType = ItemStorageType::Tower;
    Inject<CollectableItemsFactory> _collectableItemsFactory{this};

    Ref<BaseGeneratorView> _currentGenerator;
    GameParamType _itemType = GameParamType::None;
};

} // namespace sh
