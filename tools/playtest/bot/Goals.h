#pragma once

#include <functional>
#include <string_view>

namespace sh {

class Session;

using Goal = std::function<bool()>;

/// Every pad of the level that has a price.
bool IsEverythingBought(Session& session);

/// "bought", "level2", the name of a GameFlag, or that of a tutorial step. Throws for any other name.
Goal GoalNamed(Session& session, std::string_view name);

} // namespace sh
