/*
 * Describes an order line and advances its progress.
 */
#include "core/widgets/RequireItem.h"

#include "engine/assets/Fields.h"

namespace sh {

void RequireItem::Describe(Fields& fields) {
    SH_FIELDS(fields, Type, Count);
}

void RequireProgressItem::UpdateProgress(int amount) {
    // At 4 of 5, an amount of 3 stops at 5.
    ProgressCount = std::min(ProgressCount + static_cast<float>(amount), static_cast<float>(Count));
    ProgressUpdate();
}

} // namespace sh
