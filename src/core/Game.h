#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace sh {

class Engine;

struct GameOptions {
    /// Without one, every start draws differently.
    std::optional<uint32_t> Seed;
    /// Overrides of ProjectSettings, each like "SkipTutorial=true".
    std::vector<std::string> Settings;
    /// When false, no ad is ever ready.
    bool AdsAvailable = true;
};

/// The whole game, set up in an engine and running from its next step on. One game at a time in a process.
class Game : public Object {
public:
    /// Throws DataError for wrong assets or settings.
    explicit Game(Engine& engine, const GameOptions& options = {});
    ~Game() override;
};

} // namespace sh
