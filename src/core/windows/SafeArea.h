#pragma once

#include "engine/scene/Component.h"

namespace sh {

class RectTransform;
class Screen;

/// Anchors the chosen edges of its rectangle, whose parent covers the screen, clear of notches and system bars.
class SafeArea : public Component, public IFrameUpdate {
public:
    void Describe(Fields& fields) override;
    void Update(float deltaTime) override;

    // Both in canvas units.
    Rect GetSafeArea() const;
    void ApplySafeArea(Rect area);

protected:
    void Awake() override;

private:
    /// When off, that axis takes the whole screen.
    bool _x = true, _y = true;
    bool _left = false, _right = false, _bottom = false, _top = false;

    Ref<RectTransform> _panel;
    Rect _lastSafeArea;
    Inject<Screen> _screen{this};
};

} // namespace sh
