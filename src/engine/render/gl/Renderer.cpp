/*
 * Draws a frame by running the passes in a fixed order: shadow maps, world, interface, then the
 * finished picture into the window's framebuffer. World and interface share one target, and the
 * passes share the state set at the start of the frame.
 */
#include "engine/render/gl/Renderer.h"

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/render/frame/View.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/SmoothTarget.h"
#include "engine/render/gl/UiPass.h"
#include "engine/render/gl/WorldGeometry.h"
#include "engine/render/gl/WorldPass.h"

namespace sh {

namespace {

constexpr Color NO_CAMERA{0, 0, 0};

GLuint BoundFramebuffer() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    return framebuffer;
}

// Later passes count on these values and put back what they change, as the shadow pass does with
// culling and blending. Clearing depth also needs the depth mask on.
void ResetState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

} // namespace

class Renderer::Passes {
public:
    explicit Passes(Engine& engine) : _engine(engine), _interface(engine) {}

    DrawStats Draw() {
        // Read before any pass binds a framebuffer of its own, or the picture would not reach the
        // window.
        const GLuint window = BoundFramebuffer();
        const Rect viewport = _engine.Get<Screen>().Viewport();
        const Camera* camera = _engine.Get<Stage>().MainCamera();
        DrawStats stats;
        ResetState();
        if (camera)
            stats += DrawWorld(View(*camera), viewport.Size());
        else
            _target.Begin(viewport.Size(), NO_CAMERA);
        // Stays off until ResetState turns it on in the next frame.
        glDisable(GL_CULL_FACE);
        stats += _interface.Draw(camera ? camera->ViewProjection() : Mat4(1));
        _target.Present(window, RoundToInt(viewport.Min.x));
        return stats;
    }

private:
    DrawStats DrawWorld(const View& view, Vec2 size) {
        // Geometry must be built and uploaded before it is drawn. The shadow maps come before the
        // target begins, because drawing them binds other framebuffers and viewports, and the
        // world then reads them.
        _frame.Build(_engine.Get<Stage>(), view);
        _geometry.Upload(_frame);
        DrawStats stats = _shadows.Draw(_geometry, view);
        _target.Begin(size, view.Background);
        stats += _world.Draw(_geometry, _shadows, view);
        return stats;
    }

    Engine& _engine;
    Frame _frame;
    WorldGeometry _geometry;
    ShadowPass _shadows;
    WorldPass _world;
    UiPass _interface;
    SmoothTarget _target;
};

Renderer::Renderer(Engine& engine) {
    // Making the passes binds framebuffers, so the caller's binding is noted and restored.
    const GLuint window = BoundFramebuffer();
    _passes = std::make_unique<Passes>(engine);
    glBindFramebuffer(GL_FRAMEBUFFER, window);
}

// Defined here because unique_ptr needs the complete Passes to delete it.
Renderer::~Renderer() = default;

DrawStats Renderer::Draw() {
    return _passes->Draw();
}

} // namespace sh
