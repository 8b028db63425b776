/*
 * Draws a small scene into an offscreen context and compares single pixels with the colours
 * expected there. The fixture only builds the world: a floor, a red block and a camera. Each test
 * makes its own context and then a Renderer, in that order, since the renderer needs the context
 * while it is created, used and destroyed. Points are given in world space and go through the
 * camera to find their pixel.
 */
#include "engine/render/gl/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/Gl.h"
#include "shell/desktop/OffscreenContext.h"
#include "support/EngineTest.h"

namespace sh {
namespace {

constexpr int WIDTH = 320, HEIGHT = 240;
// Colours are in the 0 to 255 of the pixels read back; the floor's a0 is 160.
const Vec3 FLOOR{160, 160, 160}, RED{255, 0, 0}, GREEN{0, 255, 0};

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // The screen has to match the context's size, or world points would lead to the wrong
        // pixels.
        Get<Screen>().Resize({WIDTH, HEIGHT});
        Build(R"({"ModelRenderer": {"parts": [{"floor": 40, "color": "#a0a0a0"}]}})");
    }

    static Vec3 Pixel(Vec2 fromTopLeft) {
        std::array<uint8_t, 4> pixel{};
        // GL counts rows from the bottom, so the top row 0 is read as 239.
        glReadPixels(fromTopLeft.x, HEIGHT - 1 - fromTopLeft.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return {pixel[0], pixel[1], pixel[2]};
    }

    Vec3 ColorAt(Vec3 world) { return Pixel(Get<Screen>().CanvasToPixel(_camera.WorldToScreen(world))); }
    bool Shows(Vec3 world, Vec3 color) { return glm::distance(ColorAt(world), color) < 6; }

    Camera& _camera =
        *Build(R"({"position": [0, 2.75, -2.17], "rotation": [50, 0, 0], "Camera": {}})").GetComponent<Camera>();
    Node& _block = Build(R"({"ModelRenderer": {"parts": [{"box": [0.5, 0.7, 0.5], "on": 0, "color": "#ff0000"}]}})");
};

TEST_F(RendererTest, SunlightShowsThePaletteAndShadeIsCool) {
    const OffscreenContext context(WIDTH, HEIGHT);
    Renderer renderer(_engine);
    renderer.Draw();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(Shows({-1, 0, 0}, FLOOR));
    EXPECT_TRUE(Shows({0, 0.7f, 0}, RED));

    // The point is 0.22 beyond the block's side, in its shadow. The floor is a neutral grey, so
    // the extra blue can only come from the light.
    const Vec3 shade = ColorAt({0.47f, 0, 0.2f});
    EXPECT_LT(shade.r, FLOOR.r * 0.75f);
    EXPECT_GT(shade.b, shade.r + 15);
    // Just 0.03 in front of the block the floor must be a little darker, even outside the shadow.
    EXPECT_LT(ColorAt({0, 0, -0.28f}).r, FLOOR.r - 8) << "the sunny foot of the block";
    EXPECT_LT(glm::length(Pixel({20, HEIGHT / 2})), 60) << "the margin of a wide window";
}

TEST_F(RendererTest, WhatShowsThroughIsASilhouetteWhereItIsHiddenAndItselfWhereNot) {
    Build(
        R"({"position": [0, 0, 0.6], "ModelRenderer": {"parts": [{"box": [0.2, 1.2, 0.2], "on": 0, "color": "#00ff00"}],
                                                         "showsThrough": true}})");
    const OffscreenContext context(WIDTH, HEIGHT);
    Renderer renderer(_engine);
    renderer.Draw();
    EXPECT_TRUE(Shows({0, 1.2f, 0.6f}, GREEN)) << "its top, in plain sight";
    EXPECT_TRUE(Shows({0.22f, 0.7f, 0}, RED)) << "beside it";
    // Seen from the camera, the block covers this point of the post. The post alone would have no
    // red and the block alone no green, so both being high shows a blend.
    const Vec3 hidden = ColorAt({0, 0.1f, 0.6f});
    EXPECT_GT(hidden.g, 100) << "behind the block";
    EXPECT_GT(hidden.r, 100) << "blended over the block";
}

TEST_F(RendererTest, FollowsAChangingWorldAndSurvivesALostContext) {
    {
        const OffscreenContext context(WIDTH, HEIGHT);
        Renderer renderer(_engine);
        const DrawStats alone = renderer.Draw();
        // The boxes reach from Z -1 to 0.995, so the point checked at 0.95 belongs to one of the
        // last. All 400 may not cost one draw call more.
        Build(R"({"position": [0.5, 0, -1], "children": [{"repeat": {"count": 400, "step": [0, 0, 0.005]},
            "ModelRenderer": {"parts": [{"box": 0.1, "on": 0, "color": "#ff0000"}]}}]})");
        _block.SetPosition({-0.8f, 0, 0});
        EXPECT_EQ(renderer.Draw().DrawCalls, alone.DrawCalls);
        EXPECT_TRUE(Shows({0.5f, 0.1f, 0.95f}, RED));
        EXPECT_TRUE(Shows({0, 0, -0.5f}, FLOOR));
    }
    // The first renderer and its context are gone by now, so a new renderer has to upload
    // everything again from the world alone.
    const OffscreenContext context(WIDTH, HEIGHT);
    // The renderer is gone after this line, but the picture stays in the context for the check.
    Renderer(_engine).Draw();
    EXPECT_TRUE(Shows({-0.8f, 0.7f, 0}, RED));
}

} // namespace
} // namespace sh
