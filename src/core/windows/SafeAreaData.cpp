/*
 * Looks a simulated phone up in a table of insets, picks the set for the window's orientation, and
 * scales the result from the phone's pixels to the canvas.
 */
#include "core/windows/SafeAreaData.h"

#include "engine/base/Lists.h"
#include "engine/platform/Screen.h"

namespace sh {

namespace {

/// In the phone's own pixels.
struct Phone {
    DeviceType Type;
    float Width, Height;
    Screen::Insets Portrait, Landscape;
};

constexpr Phone PHONES[] = {
    {DeviceType::iPhoneX, 1125, 2436, {.Top = 132, .Bottom = 102}, {.Left = 132, .Right = 132, .Bottom = 63}},
    {DeviceType::iPhoneXsMax, 1242, 2688, {.Top = 132, .Bottom = 102}, {.Left = 132, .Right = 132, .Bottom = 63}},
    {DeviceType::Pixel3XL_LSL, 1440, 2960, {.Top = 171}, {.Left = 171}},
    {DeviceType::Pixel3XL_LSR, 1440, 2960, {.Top = 171}, {.Right = 171}},
    {DeviceType::XiaomiMi8Se, 1080, 2244, {.Top = 85}, {.Left = 85}},
    {DeviceType::HuaweiP20, 1080, 2244, {.Top = 85}, {.Left = 85}},
};

} // namespace

Rect SafeAreaData::Get(DeviceType sim, const Screen& screen) {
    const Phone* phone = FindIf(PHONES, [&](const Phone& each) { return each.Type == sim; });
    // None has no row in the table, and so ends up here.
    if (!phone)
        return screen.SafeArea();
    // A square window counts as landscape.
    const bool isPortrait = screen.WindowSize().y > screen.WindowSize().x;
    const Screen::Insets& insets = isPortrait ? phone->Portrait : phone->Landscape;
    const Vec2 pixels = isPortrait ? Vec2(phone->Width, phone->Height) : Vec2(phone->Height, phone->Width);
    const Vec2 scale = screen.CanvasSize() / pixels;
    // An upright iPhone X on a canvas of 562.5 by 1218 has a scale of 0.5, which gives a Min of
    // (0, 51) and a Max of (562.5, 1152).
    return {Vec2(insets.Left, insets.Bottom) * scale, (pixels - Vec2(insets.Right, insets.Top)) * scale};
}

} // namespace sh
