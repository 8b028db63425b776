/*
 * Stores each flag at most once and raises FlagChange after the list has changed.
 */
#include "core/state/GameFlags.h"

namespace sh {

void GameFlags::Set(GameFlag flag, bool value) {
    if (Has(flag) == value)
        return;
    if (value)
        _flags.push_back(flag);
    else
        RemoveFirst(_flags, flag);
    FlagChange(flag, value);
}

} // namespace sh
