#pragma once

#include "engine/scene/Container.h"

namespace sh {

class LevelSystem;

class EndLevelSystem : public Service {
public:
    /// Restarts the level a moment later.
    void PlayDefeat();
    void RestartLevel();

private:
    Inject<LevelSystem> _levelSystem{this};
};

} // namespace sh
