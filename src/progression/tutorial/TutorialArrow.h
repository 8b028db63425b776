#pragma once

#include "core/windows/BaseUIView.h"

namespace sh {

class RectTransform;

/// Where the finger stands when it points at this element.
class CustomTutorialArrowAnchor : public BaseUIView {
public:
    Vec2 Anchor{0};
    /// The finger keeps its own scale, whatever this says.
    Vec3 Scale{1};
    /// Euler angles.
    Vec3 Rotation{0};

    void Describe(Fields& fields) override;
};

/// The finger that shows which button to tap.
class TutorialArrow : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void Init();

    void Show(RectTransform& element);
    /// Where it was last.
    void Show() { SetActive(true); }
    /// Back under the parent that it started with.
    void ShowWorldSpace();
    void Hide() { SetActive(false); }

    /// The element that it points at; empty while the finger cannot be seen.
    Ref<Node> PointedElement() const;

private:
    Vec3 _scale{0.7f};
    Ref<Node> _defaultParent;
};

} // namespace sh
