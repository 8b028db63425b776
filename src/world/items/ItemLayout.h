#pragma once

#include "world/items/CollectableItemsFactory.h"

// Where the next item goes in a holder, in the space of its container. `held` is what the holder has already, and
// `heldCount` how many of the item's type that is.

namespace sh {

/// On top of the highest.
Vec3 TowerSlot(const CollectableItem& item, const ItemList& held);
/// A flat grid round the origin; the origin itself once that is full.
Vec3 CenterSlot(const CollectableItem& item, int heldCount, const IStorage& holder);
/// Along -X, then along -Z, then up; the origin for a holder without rows or columns. `index` counts the others of
/// the item's type in the holder.
Vec3 WallSlot(const CollectableItem& item, int index, const IStorage& holder);

Vec3 SlotAbove(const CollectableItem& below, const CollectableItem& item);

} // namespace sh
