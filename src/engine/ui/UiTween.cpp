/*
 * Builds tweens for interface components by pairing a getter with a setter and passing both to To.
 * The lambdas hold the component by reference, so it has to exist for as long as the tween calls
 * them.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace sh::tween {

namespace {

// Owner is deduced apart from Target, so methods inherited from a base class fit too. T must come
// out the same from the getter, the setter and the end value.
template <class Target, class Owner, class T>
Tween Property(Target& target, T (Owner::*get)() const, void (Owner::*set)(T), T to, float duration) {
    const auto read = [&target, get] { return (target.*get)(); };
    const auto write = [&target, set](T value) { (target.*set)(value); };
    return To(target, read, write, to, duration);
}

Tween AnchorMoveAlong(RectTransform& rect, int axis, float to, float duration) {
    const auto read = [&rect, axis] { return rect.AnchoredPosition()[axis]; };
    // Reads the position anew on each write and replaces one axis, so tweens of X and Y can run
    // side by side. At (10, 20), writing 15 on axis 0 gives (15, 20).
    const auto write = [&rect, axis](float value) {
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return To(rect, read, write, to, duration);
}

} // namespace

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Tint(Graphic& graphic, Color to, float duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Fill(Image& image, float amount, float duration) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween AnchorMove(RectTransform& rect, Vec2 to, float duration) {
    const auto read = [&rect] { return rect.AnchoredPosition(); };
    // Writes both axes at once, so it would overwrite what a single-axis tween on the same rect
    // has set.
    const auto write = [&rect](Vec2 position) { rect.SetAnchoredPosition(position); };
    return To(rect, read, write, to, duration);
}

Tween AnchorMoveX(RectTransform& rect, float to, float duration) {
    return AnchorMoveAlong(rect, 0, to, duration);
}

Tween AnchorMoveY(RectTransform& rect, float to, float duration) {
    return AnchorMoveAlong(rect, 1, to, duration);
}

} // namespace sh::tween
