#pragma once

#include "world/points/BasePointView.h"

namespace sh {

class GameProgress;

/// A place where somebody may arrive each time that a looped timer runs out.
class TimedSpawnPoint : public BasePointView {
public:
    void PlayProgress();
    void OnClear() override;

protected:
    /// Makes the timer, paused, with the period of the config's first level.
    void CreateProgress(const BasePointConfig& config);
    virtual void TrySpawn() = 0;

    Ref<GameProgress> _spawnProgress;
};

} // namespace sh
