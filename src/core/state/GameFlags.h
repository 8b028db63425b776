#pragma once

#include <vector>

#include "core/enums/GameFlag.h"
#include "engine/base/Lists.h"
#include "engine/scene/Container.h"

namespace sh {

/// The raised flags, in the order they were raised.
class GameFlags : public Service {
public:
    /// Only when the set really changes.
    Event<GameFlag, bool> FlagChange;

    bool Has(GameFlag flag) const { return Contains(_flags, flag); }
    void Set(GameFlag flag, bool value = true);
    void RemoveFlag(GameFlag flag) { Set(flag, false); }
    const std::vector<GameFlag>& GetAllFlags() const { return _flags; }
    /// Raises nothing.
    void Clear() { _flags.clear(); }

private:
    std::vector<GameFlag> _flags;
};

} // namespace sh
