/*
 * Makes an exit count as bought as soon as it is configured.
 */
#include "world/registers/BaseExitPoint.h"

namespace sh {

SH_COMPONENT(BaseExitPoint);

void BaseExitPoint::SetConfig(const BasePointConfig&) {
    _isBought = true;
}

} // namespace sh
