#pragma once

namespace sh {

/// How a holder lays its items out.
enum class ItemStorageType { None, Tower, Center, Wall };

} // namespace sh
