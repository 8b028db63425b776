/*
 * Keeps a node's size and position tied to its nearest ancestor with a rectangle. Describe turns
 * the authored size, anchors and margin into a size delta and an offset, and Refresh applies them.
 * Reads go through FollowParent, which refreshes on first use or after a change of parent, while a
 * change of size is pushed down to the children at once. Positions are those of the pivot, with y
 * pointing up.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Align.h"

namespace sh {

SH_COMPONENT(RectTransform);

namespace {

// The first nine are those of Align.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    FillTop,
    FillMiddle,
    FillBottom,
    FillLeft,
    FillCenter,
    FillRight,
    Fill,
};

Rect AnchorsOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::FillTop:
        return {{0, 1}, {1, 1}};
    case Anchor::FillMiddle:
        return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::FillBottom:
        return {{0, 0}, {1, 0}};
    case Anchor::FillLeft:
        return {{0, 0}, {0, 1}};
    case Anchor::FillCenter:
        return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::FillRight:
        return {{1, 0}, {1, 1}};
    case Anchor::Fill:
        return {{0, 0}, {1, 1}};
    default:
        // The cast relies on both enums listing their first nine values in the same order.
        const Vec2 point = ShareOf(static_cast<Align>(anchor));
        return {point, point};
    }
}

} // namespace

RectTransform& RectTransform::Of(Node& node) {
    const Ref<RectTransform> rect = node.GetComponent<RectTransform>();
    return rect ? *rect : node.AddComponent<RectTransform>();
}

void RectTransform::Describe(Fields& fields) {
    std::optional<Vec2> size;
    fields("size", size);
    fields("at", _authoredPosition);
    _sizeDelta = size.value_or(Vec2(0));
    // Anchors come before the margin, which depends on them and on the pivot. Without a size the
    // rectangle fills its parent.
    ReadAnchors(fields, size.has_value());
    ReadMargin(fields);
    SH_FIELDS(fields, _ignoreLayout);
}

void RectTransform::ReadAnchors(Fields& fields, bool hasSize) {
    Anchor anchor = hasSize ? Anchor::Center : Anchor::Fill;
    fields("anchor", anchor);
    const Rect anchors = AnchorsOf(anchor);
    _anchorMin = anchors.Min;
    _anchorMax = anchors.Max;
    _pivot = anchors.Center();
    // Read after the preset, so that single values can override it.
    SH_FIELDS(fields, _anchorMin, _anchorMax, _pivot);
}

void RectTransform::ReadMargin(Fields& fields) {
    Vec4 margin{0};
    fields("margin", margin);
    // A margin counts only along an axis on which the anchors differ.
    const Vec2 stretches(glm::notEqual(_anchorMin, _anchorMax));
    const Vec2 low = Vec2(margin.x, margin.w) * stretches;
    const Vec2 high = Vec2(margin.z, margin.y) * stretches;
    _sizeDelta -= low + high;
    // Filling a parent 200 wide with margins of 10 left and 30 right gives a size delta of -40
    // and, with a central pivot, an offset of 10 - 20 = -10. The result is 160 wide around 90, so
    // it runs from 10 to 170.
    _authoredPosition += low - (low + high) * _pivot;
}

void RectTransform::Construct() {
    FollowParent();
}

Vec2 RectTransform::AnchoredPosition() {
    FollowParent();
    return Vec2(GetNode().LocalPosition()) - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    FollowParent();
    GetNode().SetLocalPosition(Vec3(_anchorPoint + position, GetNode().LocalPosition().z));
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta)
        Refresh();
}

Vec2 RectTransform::Size() {
    FollowParent();
    return _size;
}

void RectTransform::SetSize(Vec2 size) {
    // Solves the sum in Refresh for the delta: 150 wide in a parent of 200 that it spans needs
    // -50.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    // Settles a pending change of parent with the old anchors first. Otherwise Refresh would take
    // the call for that change and leave the node where it is.
    FollowParent();
    _anchorMin = anchor;
    Refresh();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    FollowParent();
    _anchorMax = anchor;
    Refresh();
}

Rect RectTransform::LocalRect() {
    const Vec2 size = Size();
    // The origin is the pivot: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Rect RectTransform::WorldRect() {
    return BoundsOf(LocalRect(), [this](Vec2 corner) { return Vec2(GetNode().TransformPoint(Vec3(corner, 0))); });
}

// A node without a rectangle passes its parent's on.
Rect RectTransform::ParentRect() const {
    for (Node* node = GetNode().Parent(); node; node = node->Parent())
        if (const Ref<RectTransform> rect = node->GetComponent<RectTransform>())
            return rect->LocalRect();
    // With no rectangle above, the anchors all fall on the origin and the size is the delta alone.
    return {};
}

void RectTransform::FollowParent() {
    if (!_placed || _parent != GetNode().Parent())
        Refresh();
}

// The node moves with its anchors, except that a change of parent leaves it where SetParent put it.
void RectTransform::Refresh() {
    const Rect parent = ParentRect();
    const Vec2 anchorPoint = parent.Min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
    Node& node = GetNode();
    // The first placement adds to the position the node already has. Later ones add only the
    // anchor's shift, which preserves any movement made since: if the parent's right edge goes
    // from 100 to 130, a node anchored there moves by 30.
    if (!std::exchange(_placed, true))
        node.SetLocalPosition(node.LocalPosition() + Vec3(anchorPoint + _authoredPosition, 0));
    else if (_parent == node.Parent())
        node.SetLocalPosition(node.LocalPosition() + Vec3(anchorPoint - _anchorPoint, 0));
    // Stored before the children are refreshed, as they ask this rectangle for its size, and an
    // outdated parent would start Refresh again from there.
    _parent = node.Parent();
    _anchorPoint = anchorPoint;

    const Vec2 size = glm::max(parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta, 0.0f);
    if (std::exchange(_size, size) != size)
        RefreshChildren(node);
}

// Looks through nodes without a rectangle, as ParentRect does on the way up, so that deeper
// rectangles still hear of the change.
void RectTransform::RefreshChildren(const Node& node) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const Ref<RectTransform> rect = node.Child(i).GetComponent<RectTransform>())
            rect->Refresh();
        else
            RefreshChildren(node.Child(i));
    }
}

} // namespace sh
