#pragma once

#include "core/windows/BaseUIAnimation.h"

namespace sh {

/// Slides its own rectangle in from beyond the screen, and back.
class PositionGuiAnim : public BaseUIAnimation {
public:
    enum class Direction { None, Up, Right, Down, Left };

    void Describe(Fields& fields) override;
    void PlayOpenAnimation(Ref<RectTransform> windowRect, Action callback) override;
    void PlayCloseAnimation(Ref<RectTransform> windowRect, Action callback) override;

    Vec2 DefaultPos() const { return _defaultPos; }
    /// Works the hidden position out from where the rectangle is now.
    void CalculateOffscreenPos();
    /// The edge that the rectangle is anchored to.
    Direction GetHideDirection() const;
    Vec2 GetOutOffScreenDelta(Direction direction) const;

    static bool IsVertical(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }
    static Vec2 ToVec2(Direction direction);

private:
    Vec2 _defaultPos{0};
    Vec2 _outOffScreenPos{0};
    Direction _direction = Direction::None;
};

} // namespace sh
