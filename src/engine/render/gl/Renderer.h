#pragma once

#include <memory>

#include "engine/render/DrawStats.h"

namespace sh {

class Engine;

/// Draws the world and the interface. It needs a current GL context, and keeps nothing that the game depends on:
/// after a lost context, make a new one.
class Renderer {
public:
    explicit Renderer(Engine& engine);
    ~Renderer();

    /// Fills the framebuffer that is bound, which has the Screen's window size. It needs no depth buffer, and must not
    /// be multisampled: the renderer smooths edges in a buffer of its own.
    DrawStats Draw();

private:
    class Passes;
    std::unique_ptr<Passes> _passes;
};

} // namespace sh
