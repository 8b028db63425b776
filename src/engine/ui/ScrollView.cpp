/*
 * Moves the content's node with the finger and lets it glide on after release. A drag shifts the
 * content at once and is also summed until the next Update, which turns the sum into a velocity.
 * Both ways end in Scroll, which keeps the content's edges from coming inside the view.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

namespace sh {

SH_COMPONENT(ScrollView);

namespace {

/// Per second, once the finger has let go.
constexpr float FRICTION = 4;
constexpr float FAR = 1e6f;

} // namespace

void ScrollView::Describe(Fields& fields) {
    Pressable::Describe(fields);
    SH_FIELDS(fields, _content);
    fields.Require({"content"});
}

void ScrollView::ScrollToStart() {
    _velocity = {};
    // Relies on the clamp in Scroll to stop where the left and top edges meet; y points up.
    Scroll({FAR, -FAR});
}

void ScrollView::OnPress(Vec2 point) {
    _finger = point;
    _velocity = {};
    _held = true;
}

void ScrollView::OnDrag(Vec2 point) {
    const Vec2 distance = point - std::exchange(_finger, point);
    _dragged += distance;
    Scroll(distance);
}

void ScrollView::OnRelease(bool) {
    _held = false;
}

void ScrollView::Update(float deltaTime) {
    const Vec2 dragged = std::exchange(_dragged, Vec2(0));
    if (!_held) {
        Scroll(_velocity * deltaTime);
        // Exponential decay slows the glide alike at different frame rates.
        _velocity *= std::exp(-FRICTION * deltaTime);
    } else if (deltaTime > 0) {
        _velocity = Lerp(_velocity, dragged / deltaTime, 0.5f);
    }
}

// Content that fits along an axis stays put on it.
void ScrollView::Scroll(Vec2 distance) {
    const Rect view = RectTransform::Of(GetNode()).LocalRect();
    const Rect content = _content->LocalRect();
    // With a view from 0 to 100 and content from 0 to 300, the position may run from -200 to 0.
    const Vec2 least = view.Max - content.Max, most = view.Min - content.Min;
    Vec3 position = _content->GetNode().LocalPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (least[axis] < most[axis])
            position[axis] = std::clamp(position[axis] + distance[axis], least[axis], most[axis]);
    _content->GetNode().SetLocalPosition(position);
}

} // namespace sh
