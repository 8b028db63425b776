/*
 * Drives TrySpawn from a looped timer owned by this point. CreateProgress must come before
 * PlayProgress, which uses the timer unchecked, and OnClear removes the timers by owner.
 */
#include "world/spawners/TimedSpawnPoint.h"

#include "core/timing/GameProgressFactory.h"

namespace sh {

namespace {
// Used when the config gives no Timer value.
constexpr float DEFAULT_PERIOD = 1;
}

void TimedSpawnPoint::CreateProgress(const BasePointConfig& config) {
    const float period = FirstLevelParam(config, GameParamType::Timer, DEFAULT_PERIOD);
    _spawnProgress = _progresses->CreateProgress(this, GameParamType::Timer, period, true)->Pause();
    _spawnProgress->CompletedEvent.Add(this, &TimedSpawnPoint::TrySpawn);
}

void TimedSpawnPoint::PlayProgress() {
    _spawnProgress->Play();
}

void TimedSpawnPoint::OnClear() {
    _progresses->RemoveProgresses(this);
}

} // namespace sh
