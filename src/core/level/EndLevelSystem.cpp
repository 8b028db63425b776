/*
 * Turns a defeat into a delayed restart: PlayDefeat schedules RestartLevel, which passes the call
 * on to the level system.
 */
#include "core/level/EndLevelSystem.h"

#include "core/level/LevelSystem.h"
#include "core/timing/InvokeSystem.h"

namespace sh {

namespace {
constexpr float RESTART_DELAY = 1;
}

void EndLevelSystem::PlayDefeat() {
    InvokeSystem::StartInvoke({this, &EndLevelSystem::RestartLevel}, RESTART_DELAY);
}

void EndLevelSystem::RestartLevel() {
    _levelSystem->RestartLevel();
}

} // namespace sh
