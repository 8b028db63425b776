#pragma once

#include "engine/scene/Component.h"

namespace sh {

/// The upright box round a rectangle's corners after they have been mapped somewhere else.
template <class Map>
Rect BoundsOf(Rect rect, Map map) {
    const Vec2 a = map(rect.Min), b = map(rect.Max);
    const Vec2 c = map(Vec2(rect.Min.x, rect.Max.y)), d = map(Vec2(rect.Max.x, rect.Min.y));
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

/// The rectangle of an interface object, tied to its parent's by anchors. The node's position is where the pivot
/// is, and stays the truth: move or tween the node, and the anchored position follows.
class RectTransform : public Component {
public:
    /// The node's rectangle. A node without one is given one that fills its parent.
    static RectTransform& Of(Node& node);

    void Describe(Fields& fields) override;

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond the span of the anchors: the size itself on an axis that does not stretch.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size();
    void SetSize(Vec2 size);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    Vec2 Pivot() const { return _pivot; }

    /// Round the pivot, in the node's own units.
    Rect LocalRect();
    /// The upright box round it. On the screen this is in canvas units from the bottom left.
    Rect WorldRect();

    bool IgnoresLayout() const { return _ignoreLayout; }

protected:
    void Construct() override;

private:
    void ReadAnchors(Fields& fields, bool hasSize);
    void ReadMargin(Fields& fields);
    Rect ParentRect() const;
    void FollowParent();
    void Refresh();
    static void RefreshChildren(const Node& node);

    Vec2 _anchorMin{0};
    Vec2 _anchorMax{1};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    Vec2 _authoredPosition{0};
    bool _ignoreLayout = false;

    // As of the last layout, and under which parent that was.
    Vec2 _size{0};
    Vec2 _anchorPoint{0};
    Ref<Node> _parent;
    bool _placed = false;
};

} // namespace sh
