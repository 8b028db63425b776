#pragma once

#include "engine/ui/Pressable.h"

namespace sh {

class RectTransform;

/// Shows the part of a taller or wider child that is inside its own rectangle, and lets a finger drag it.
class ScrollView : public Pressable, public IFrameUpdate {
public:
    void Describe(Fields& fields) override;

    /// Back to the top left.
    void ScrollToStart();

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool inside) override;
    void Update(float deltaTime) override;

private:
    void Scroll(Vec2 distance);

    Ref<RectTransform> _content;
    Vec2 _finger{0};
    Vec2 _dragged{0};
    Vec2 _velocity{0};
    bool _held = false;
};

} // namespace sh
