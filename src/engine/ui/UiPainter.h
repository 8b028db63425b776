#pragma once

#include <optional>
#include <unordered_set>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"

namespace sh {

class Graphic;

/// An upright quad in a node's own units.
struct UiQuad {
    Rect Area;
    Rect Uv;
    Color Bottom, Top;
    Vec4 Shape{0};
    Vec3 Style{0};

    static UiQuad Textured(UiBrush brush, Rect area, Vec4 uv, Color color);

    /// The part inside a window, or none.
    std::optional<UiQuad> Cropped(Rect window) const;
};

/// Walks the running graphics in hierarchy order, and turns what they draw into a frame's vertices.
class UiPainter {
public:
    UiPainter(UiDrawList& list, const std::vector<Graphic*>& graphics);

    /// Everything but the screen canvases.
    void PaintWorld(Node& root);
    void PaintScreen(Canvas& canvas);

    // For the graphic that is being painted. Its own alpha is applied here.
    void Draw(const UiQuad& quad);
    /// Only a share of a full turn, clockwise from the top.
    void DrawSector(const UiQuad& quad, float share);

private:
    /// What a node inherits from those above it.
    struct Scope {
        CanvasMode Mode = CanvasMode::World;
        float Alpha = 1;
        std::optional<Rect> Window;
    };

    void Visit(Node& node, Scope scope);
    void Paint(Graphic& graphic, const Scope& scope);
    std::vector<UiVertex>& LayerOf(const Node& node, CanvasMode mode) const;
    void AddVertex(const UiQuad& quad, Vec2 share);

    UiDrawList& _list;
    /// The graphics' nodes and their ancestors: the rest of the scene need not be walked.
    std::unordered_set<const Node*> _worthVisiting;

    std::vector<UiVertex>* _layer = nullptr;
    Mat4 _transform{1};
    float _alpha = 1;
    std::optional<Rect> _window;
};

} // namespace sh
