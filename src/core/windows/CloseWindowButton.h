#pragma once

#include "core/windows/BaseButton.h"

namespace sh {

/// Marks the button that closes the window it is in.
class CloseWindowButton : public BaseButton {};

} // namespace sh
