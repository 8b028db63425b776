#pragma once

#include "world/items/CollectableItemsFactory.h"

// Where the next item goes in a holder, in the space of its container. `held` is what the holder has already.

namespace sh {

/// On top of the highest.
Vec3 TowerSlot(const CollectableItem& item, const ItemList& held);
/// A flat grid round the origin; the origin itself once that is full.
Vec3 CenterSlot(const CollectableItem& item, const ItemList& held, const IStorage& holder);
/// Along -X, then along -Z, then up; the origin for a holder without rows or columns.
Vec3 WallSlot(const CollectableItem& item, const ItemList& held, const IStorage& holder);

Vec3 SlotAbove(const CollectableItem& below, const CollectableItem& item);

} // namespace sh
