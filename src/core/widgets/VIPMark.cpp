/*
 * Shows a mark from the pool at full scale, whatever its last use left.
 */
#include "core/widgets/VIPMark.h"

namespace sh {

SH_COMPONENT(VIPMark);

void VIPMark::Init() {
    GetNode().SetLocalScale(1);
    Show();
}

} // namespace sh
