#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/ui/UiDrawList.h"

namespace sh {

class Engine;
class UiSystem;

/// Draws the whole interface, in the world and on the screen, over a finished view of the world.
class UiPass {
public:
    explicit UiPass(Engine& engine);

    /// Needs the world's depth buffer bound.
    DrawStats Draw(const Mat4& viewProjection);

private:
    void DescribeVertices() const;
    void GrowIndices(size_t quads);
    DrawStats DrawLayer(const std::vector<UiVertex>& vertices, const Mat4& transform);

    UiSystem& _ui;
    UiDrawList _list;
    gl::Program _program;
    gl::Texture _sprites, _font;
    gl::VertexArray _layout;
    gl::Buffer _vertices, _indices;
    size_t _indexedQuads = 0;
};

} // namespace sh
