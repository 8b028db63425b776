/*
 * Slides an interface element between its resting position and a point off the screen.
 * CalculateOffscreenPos works that point out from the current anchored position, so it belongs at
 * a time when the element is at rest.
 */
#include "core/windows/PositionGuiAnim.h"

#include "core/tools/MathExtensionMethods.h"
#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace sh {

SH_COMPONENT(PositionGuiAnim);

void PositionGuiAnim::Describe(Fields& fields) {
    BaseUIAnimation::Describe(fields);
    SH_FIELDS(fields, _defaultPos, _outOffScreenPos, _direction);
}

void PositionGuiAnim::PlayOpenAnimation(Ref<RectTransform>, Action callback) {
    // Jumps out first, since the element may be standing anywhere when it is opened.
    GetRectTransform().SetAnchoredPosition(_outOffScreenPos);
    Play(tween::AnchorMove(GetRectTransform(), _defaultPos, DurationShow), CurveShow, std::move(callback));
}

void PositionGuiAnim::PlayCloseAnimation(Ref<RectTransform>, Action callback) {
    // Has no such jump: an opening that is cut short slides back from where it had got to.
    Play(tween::AnchorMove(GetRectTransform(), _outOffScreenPos, DurationHide), CurveHide, std::move(callback));
}

void PositionGuiAnim::CalculateOffscreenPos() {
    // A direction that is not set is derived from the anchors and kept, with Up as the last
    // resort.
    if (_direction == Direction::None)
        _direction = GetHideDirection();
    if (_direction == Direction::None)
        _direction = Direction::Up;
    _outOffScreenPos = GetRectTransform().AnchoredPosition() + GetOutOffScreenDelta(_direction);
}

// The first edge that an anchor touches wins, in this order. Anchors at (0, 0.5) give Left, while
// ones stretched over the whole parent touch all four edges and give Down.
PositionGuiAnim::Direction PositionGuiAnim::GetHideDirection() const {
    constexpr float PRECISION = 1e-6f;
    const Vec2 min = GetRectTransform().AnchorMin();
    const Vec2 max = GetRectTransform().AnchorMax();
    if (EqualTo(min.y, 0, PRECISION))
        return Direction::Down;
    if (EqualTo(min.x, 0, PRECISION))
        return Direction::Left;
    if (EqualTo(max.x, 1, PRECISION))
        return Direction::Right;
    return EqualTo(max.y, 1, PRECISION) ? Direction::Up : Direction::None;
}

Vec2 PositionGuiAnim::GetOutOffScreenDelta(Direction direction) const {
    if (direction == Direction::None)
        direction = GetHideDirection();
    // The distance from the anchor plus the full size, whatever the sign of the position. At (0,
    // -50) with a size of (200, 100), Up gives a shift of 150 and so ends at y = 100.
    const Vec2 reach = glm::abs(GetRectTransform().AnchoredPosition()) + GetRectTransform().Size();
    return ToVec2(direction) * (IsVertical(direction) ? reach.y : reach.x);
}

Vec2 PositionGuiAnim::ToVec2(Direction direction) {
    switch (direction) {
    case Direction::Up:
        return {0, 1};
    case Direction::Right:
        return {1, 0};
    case Direction::Down:
        return {0, -1};
    case Direction::Left:
        return {-1, 0};
    default:
        return {0, 0};
    }
}

} // namespace sh
