/*
 * Binds a storage's settings and rejects a wall layout without cells.
 */
#include "world/points/PointStorageView.h"

#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(PointStorageView);

void PointStorageView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _paramType, _storageType, _inputItemContainer, _inputStorageRows, _inputStorageColumns,
              _itemsMoneyContainer);
    // Other storage types may leave both counts at 0; a Wall of 0 by 3 fails.
    fields.Check(_storageType != ItemStorageType::Wall || (_inputStorageRows >= 1 && _inputStorageColumns >= 1),
                 "at least one row and one column for a Wall");
}

} // namespace sh
