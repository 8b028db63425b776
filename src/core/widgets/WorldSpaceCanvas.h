#pragma once

#include "engine/scene/Component.h"

namespace sh {

/// Marks the canvas that the world's widgets are put on. It is tilted to face the play camera.
class WorldSpaceCanvas : public Component {};

} // namespace sh
