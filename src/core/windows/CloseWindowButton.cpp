#include "core/windows/CloseWindowButton.h"

namespace sh {

SH_COMPONENT(CloseWindowButton);

} // namespace sh
