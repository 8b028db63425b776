#pragma once

namespace sh {

class Node;

/// How a holder lays its items out; see ItemLayout.h.
enum class ItemStorageType { None, Tower, Center, Wall };

/// A holder of items. CollectableItemsFactory knows what it holds.
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual ItemStorageType StorageType() const = 0;
    virtual Node& Transform() const = 0;
    /// Items are laid out in this object's local space.
    virtual Node& ItemsContainer() const = 0;
    virtual Node& ItemsMoneyContainer() const { return ItemsContainer(); }
    virtual int Columns() const { return 0; }
    virtual int Rows() const { return 0; }
};

} // namespace sh
