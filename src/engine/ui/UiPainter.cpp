/*
 * Walks the node tree and turns its running graphics into vertices in the draw list, parents
 * before children. Each Visit passes canvas mode, alpha and scroll window down in a Scope. Paint
 * turns that scope into the layer, matrix, alpha and crop window for one graphic, which then calls
 * back into Draw or DrawSector. Those calls read this state, so they make sense only while a
 * graphic is being painted.
 */
#include "engine/ui/UiPainter.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace sh {

namespace {

// Within about 8 degrees of level.
constexpr float FLAT_COSINE = 0.99f;
constexpr int OCTANTS = 8;

uint8_t ToByte(float part) {
    return static_cast<uint8_t>(std::lround(Clamp01(part) * 255));
}

/// Where a hand that has made this share of a turn meets the side of a unit square.
Vec2 RimOfSquare(float turn) {
    // Turns run clockwise from the top: 0 gives (0.5, 1), an eighth the corner (1, 1), and a
    // quarter (1, 0.5).
    const Vec2 hand(std::sin(2 * PI * turn), std::cos(2 * PI * turn));
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

bool IsScreenCanvas(const Node& node) {
    const Ref<Canvas> canvas = node.GetComponent<Canvas>();
    return canvas && canvas->Mode() == CanvasMode::Screen;
}

} // namespace

UiQuad UiQuad::Textured(UiBrush brush, Rect area, Vec4 uv, Color color) {
    return {area, {{uv.x, uv.y}, {uv.z, uv.w}}, color, color, Vec4(0), Vec3(static_cast<float>(brush), 0, 0)};
}

std::optional<UiQuad> UiQuad::Cropped(Rect window) const {
    const Rect area{glm::max(Area.Min, window.Min), glm::min(Area.Max, window.Max)};
    // Also drops a quad with no area, which keeps the divisions below from dividing by zero.
    if (area.Min.x >= area.Max.x || area.Min.y >= area.Max.y)
        return std::nullopt;
    // Texture and colours are cut in the same proportion: keeping the right half of a quad keeps
    // the right half of its uv, so the picture is cropped and not squeezed.
    const Vec2 from = (area.Min - Area.Min) / Area.Size();
    const Vec2 to = (area.Max - Area.Min) / Area.Size();
    const Rect uv{glm::mix(Uv.Min, Uv.Max, from), glm::mix(Uv.Min, Uv.Max, to)};
    return UiQuad{area, uv, Lerp(Bottom, Top, from.y), Lerp(Bottom, Top, to.y), Shape, Style};
}

UiPainter::UiPainter(UiDrawList& list, const std::vector<Graphic*>& graphics) : _list(list) {
    // Marks each graphic's node and its ancestors so that Visit can pass over branches with
    // nothing to draw. The climb stops at a node already marked, as everything above it is marked
    // too.
    for (const Graphic* graphic : graphics)
        for (const Node* node = &graphic->GetNode(); node && _worthVisiting.insert(node).second;)
            node = node->Parent();
}

void UiPainter::PaintWorld(Node& root) {
    Visit(root, {});
}

void UiPainter::PaintScreen(Canvas& canvas) {
    Visit(canvas.GetNode(), {.Mode = CanvasMode::Screen});
}

// The scope is a copy, so changes reach this node and its descendants but not its siblings.
void UiPainter::Visit(Node& node, Scope scope) {
    if (const Ref<Canvas> canvas = node.GetComponent<Canvas>())
        scope.Mode = canvas->Mode();
    if (const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>())
        scope.Alpha *= group->Alpha();
    // A node with zero scale has no area, and its matrix could not be inverted for the crop
    // window.
    if (scope.Alpha <= 0 || node.LocalScale().x == 0 || node.LocalScale().y == 0)
        return;

    for (size_t i = 0; i < node.Components().size(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(node.Components()[i].get()); graphic && graphic->IsRunning())
            Paint(*graphic, scope);

    // Set after the node's own graphics are painted, so the window crops only what is below it.
    if (node.GetComponent<ScrollView>())
        scope.Window = RectTransform::Of(node).WorldRect();
    // Screen canvases are left to PaintScreen, which starts at the canvas itself and so is not
    // stopped here.
    for (int i = 0; i < node.ChildCount(); ++i)
        if (Node& child = node.Child(i); _worthVisiting.contains(&child) && !IsScreenCanvas(child))
            Visit(child, scope);
}

void UiPainter::Paint(Graphic& graphic, const Scope& scope) {
    if (graphic.Alpha() <= 0)
        return;
    const Node& node = graphic.GetNode();
    _layer = &LayerOf(node, scope.Mode);
    _transform = node.WorldMatrix();
    _alpha = scope.Alpha * graphic.Alpha();
    _window.reset();
    // Quads are in the node's own units, so the window is brought into them. If the node is
    // turned, the upright box round it crops more loosely.
    if (scope.Window)
        _window = BoundsOf(*scope.Window, [&](Vec2 point) { return Vec2(node.InverseTransformPoint(Vec3(point, 0))); });
    graphic.Paint(*this);
}

std::vector<UiVertex>& UiPainter::LayerOf(const Node& node, CanvasMode mode) const {
    if (mode == CanvasMode::Screen)
        return _list.Screen;
    // A forward axis close to vertical means that the graphic's plane lies flat.
    if (std::abs(node.Forward().y) > FLAT_COSINE)
        return _list.Floor;
    return mode == CanvasMode::World ? _list.World : _list.WorldOverlay;
}

void UiPainter::Draw(const UiQuad& quad) {
    // Without a window the quad is cropped to its own area, which leaves it whole.
    if (const std::optional<UiQuad> visible = quad.Cropped(_window.value_or(quad.Area)))
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            AddVertex(*visible, corner);
}

void UiPainter::DrawSector(const UiQuad& quad, float share) {
    // Eighths are used because the rim turns a corner at the odd ones, so each slice has a
    // straight outer side. A share of 0.3 takes three slices, the last from 0.25 to 0.3.
    const float step = 1.0f / OCTANTS;
    for (int octant = 0; static_cast<float>(octant) * step < share; ++octant) {
        const float turn = static_cast<float>(octant) * step;
        const Vec2 end = RimOfSquare(std::min(turn + step, share));
        // The end is repeated because the list holds four vertices to a quad, which makes each
        // slice a triangle.
        for (const Vec2& corner : {Vec2(0.5f), RimOfSquare(turn), end, end})
            AddVertex(quad, corner);
    }
}

void UiPainter::AddVertex(const UiQuad& quad, Vec2 share) {
    const Color color = Lerp(quad.Bottom, quad.Top, share.y);
    // Positions leave the node's units here, and the inherited alpha is folded into the colour.
    _layer->push_back({Vec3(_transform * Vec4(glm::mix(quad.Area.Min, quad.Area.Max, share), 0, 1)),
                       glm::mix(quad.Uv.Min, quad.Uv.Max, share),
                       {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A * _alpha)},
                       quad.Shape,
                       quad.Style});
}

} // namespace sh
