/*
 * Hands its target node to the game camera's tutorial look.
 */
#include "core/camera/CameraLook.h"

#include "core/camera/GameCamera.h"
#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(CameraLook);

namespace {

constexpr float HOLD_TIME = 1.5f;

} // namespace

void CameraLook::Describe(Fields& fields) {
    SH_FIELDS(fields, _target);
    fields.Require({"target"});
}

void CameraLook::Launch() {
    _gameCamera->TutorialMoveTo(*_target, HOLD_TIME, false, false);
}

// The one delay serves twice, as the wait before the travel and as the hold over the target.
void CameraLook::MoveWithDelay(float delay) {
    _gameCamera->TutorialMoveTo(*_target, delay, true, true);
}

} // namespace sh
