#pragma once

#include "engine/base/Math.h"

namespace sh {

class Screen;

enum class DeviceType { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR, XiaomiMi8Se, HuaweiP20 };

/// The safe areas of some notched phones, to try a layout against without one at hand.
struct SafeAreaData {
    /// In canvas units, for the way that the window is held. `None` gives the real one.
    static Rect Get(DeviceType sim, const Screen& screen);
};

} // namespace sh
