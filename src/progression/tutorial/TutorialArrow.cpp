/*
 * Moves the finger onto a UI element by making it that element's child, so that it follows the
 * element about. An optional anchor on the element adjusts position and rotation.
 */
#include "progression/tutorial/TutorialArrow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace sh {

SH_COMPONENT(CustomTutorialArrowAnchor);
SH_COMPONENT(TutorialArrow);

void CustomTutorialArrowAnchor::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    SH_FIELDS(fields, Anchor, Scale, Rotation);
}

void TutorialArrow::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    SH_FIELDS(fields, _scale);
}

void TutorialArrow::Init() {
    // Must be stored before the first Show moves the finger elsewhere, or ShowWorldSpace would
    // have no way back.
    _defaultParent = GetNode().Parent();
    Hide();
}

void TutorialArrow::Show(sh::RectTransform& element) {
    Node& finger = GetNode();
    Node& target = element.GetNode();
    const Ref<CustomTutorialArrowAnchor> anchor = target.GetComponent<CustomTutorialArrowAnchor>();

    finger.SetParent(target, Keep::Local);
    // Set again on every move, since Keep::Local would carry over the values from the last
    // element.
    sh::RectTransform::Of(finger).SetAnchoredPosition(anchor ? anchor->Anchor : Vec2(0));
    finger.SetRotation(anchor ? Euler(anchor->Rotation) : target.Rotation());
    finger.SetLocalScale(_scale);
    Show();
}

void TutorialArrow::ShowWorldSpace() {
    Show(sh::RectTransform::Of(*_defaultParent));
}

Ref<Node> TutorialArrow::PointedElement() const {
    return GetNode().ActiveInHierarchy() ? GetNode().Parent() : nullptr;
}

} // namespace sh
