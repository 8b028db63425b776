#include "engine/render/Stage.h"

#include "engine/render/CameraRig.h"

namespace sh {

void Stage::Step(float deltaTime) {
    // The clock moves first, so rigs step at the new time.
    _now += deltaTime;
    Rigs.ForEach([&](CameraRig& rig) { rig.Step(deltaTime); });
}

} // namespace sh
