#pragma once

#include "engine/render/gl/Gl.h"

namespace sh {

class ShadowPass;
class View;
class WorldGeometry;

/// Draws the world in the light of a warm sun and a cool sky, and the player's silhouette where it hides him.
class WorldPass {
public:
    WorldPass();

    DrawStats Draw(const WorldGeometry& geometry, const ShadowPass& shadows, const View& view) const;

private:
    void SetUniforms(const ShadowPass& shadows, const View& view) const;
    DrawStats DrawShowingThrough(const WorldGeometry& geometry, const View& view) const;

    gl::Program _program;
    gl::Program _silhouette;
};

} // namespace sh
