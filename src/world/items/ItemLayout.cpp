/*
 * Computes where an item goes in a holder's container for the tower, grid and wall layouts, from
 * what the holder has and the item's size. The functions keep no state, so callers must pass a
 * count or list that suits the moment.
 */
#include "world/items/ItemLayout.h"

#include "engine/base/Lists.h"
#include "world/items/CollectableItem.h"

namespace sh {

Vec3 SlotAbove(const CollectableItem& below, const CollectableItem& item) {
    // Positions are centres, so the gap is half of each height: above an item at 0.3 with scale
    // 0.2, one of scale 0.4 goes to 0.6.
    return below.FuturePosition() + UP * ((below.YScale() + item.YScale()) / 2);
}

Vec3 TowerSlot(const CollectableItem& item, const ItemList& held) {
    if (held.empty())
        return Vec3(0);
    const CollectableItem* top = held.back();
    // Uses future positions, so an item still in flight counts at its destination.
    for (const CollectableItem* other : held)
        if (other->FuturePosition().y > top->FuturePosition().y)
            top = other;
    return SlotAbove(*top, item);
}

Vec3 CenterSlot(const CollectableItem& item, int heldCount, const IStorage& holder) {
    const int columns = holder.Columns();
    // Also guards the division and remainder below against zero columns.
    if (columns == 0 || heldCount >= columns * holder.Rows())
        return Vec3(0);
    const int column = heldCount % columns + 1;
    const int row = heldCount / columns + 1;
    const int middleColumn = (columns + 1) / 2;
    const int middleRow = (holder.Rows() + 1) / 2;
    const int z = column < middleColumn ? column : middleColumn - column;
    const int x = row < middleRow ? row : row == middleRow ? 0 : -row;
    return Vec3(x, 0, z) * item.GetItemConfig().PositionStep + UP * holder.ItemsContainer().Position().y;
}

Vec3 WallSlot(const CollectableItem& item, int index, const IStorage& holder) {
    const int rows = holder.Rows();
    const int columns = holder.Columns();
    if (rows < 1 || columns < 1)
        return Vec3(0);
    const ItemConfig& config = item.GetItemConfig();
    // With 2 rows and 3 columns, index 9 gives 1, 1, 1: second along X, second layer, second along
    // Z.
    return Vec3(index % rows, index / (rows * columns), index / rows % columns) *
           Vec3(-config.PositionStep, item.YScale(), -config.PositionStepX);
}

} // namespace sh
