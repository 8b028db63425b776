#include "core/widgets/WorldSpaceCanvas.h"

namespace sh {

SH_COMPONENT(WorldSpaceCanvas);

} // namespace sh
