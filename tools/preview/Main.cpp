/*
 * Draws the planned shots one after another and joins them into a single PNG. Preview sizes the
 * cell and the sheet from the number of shots, then sets up, draws and copies one shot per turn of
 * its loop. The sheet is the default framebuffer, so it is saved once the loop is over. Errors
 * reach main as exceptions and end in exit code 1.
 */
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/Lists.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Renderer.h"
#include "preview/Studio.h"
#include "shell/desktop/HeadlessPlatform.h"
#include "shell/desktop/OffscreenContext.h"

namespace sh {
namespace {

constexpr int SHEET_WIDTH = 1600;

glm::ivec2 CellSize(const PreviewOptions& options, int shots) {
    // The height is kept and the width gives way: at the 3:4 that USAGE states, 900x960 becomes
    // 720x960.
    if (options.Size)
        return {std::min(options.Size->x, std::floor(options.Size->y * Screen::MAX_ASPECT)), options.Size->y};
    if (options.Player || options.Camera)
        return {540, 960};
    return shots == 1 ? glm::ivec2(900, 1200) : shots <= 8 ? glm::ivec2(390, 520) : glm::ivec2(198, 264);
}

/// A framebuffer of one cell's size, which is copied to its place on the sheet.
class Cell {
public:
    explicit Cell(glm::ivec2 size) : _size(size) {
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    }

    // Place counts cells from the bottom left: {1, 0} with cells of 390x520 fills x 390 to 780 and
    // y 0 to 520. The blit reads from the bound read framebuffer, so the cell must still be bound
    // there.
    void CopyToSheet(glm::ivec2 place) const {
        const glm::ivec2 from = place * _size, to = from + _size;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _size.x, _size.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    }

private:
    glm::ivec2 _size;
    gl::Renderbuffer _color;
    gl::Framebuffer _framebuffer;
};

void Preview(const PreviewOptions& options) {
    HeadlessPlatform platform;
    Engine engine(platform.Get());
    Studio studio(engine, options);
    const std::vector<Shot> shots = studio.PlanShots();
    const glm::ivec2 size = CellSize(options, Count(shots));
    // Five shots 390 wide give 1600 / 390 = 4 columns and (5 + 3) / 4 = 2 rows. A cell wider than
    // the sheet gives 0, which the clamp raises to 1.
    const int columns = std::clamp(options.Columns > 0 ? options.Columns : SHEET_WIDTH / size.x, 1, Count(shots));
    const int rows = (Count(shots) + columns - 1) / columns;

    // Has to come before SetUp, which frames the subject by the screen's aspect.
    engine.Get<Screen>().Resize(size);
    // Cell makes GL calls in its constructor, so the context is created first and, as a local
    // declared earlier, destroyed after it.
    const OffscreenContext context(columns * size.x, rows * size.y);
    const Cell cell(size);
    Renderer renderer(engine);
    for (int i = 0; i < Count(shots); ++i) {
        studio.SetUp(shots[i]);
        const DrawStats stats = renderer.Draw();
        // GL counts rows from the bottom, so the first row of shots goes to rows - 1.
        cell.CopyToSheet({i % columns, rows - 1 - i / columns});
        fmt::print("{},{}: {} {} has {} triangles; drew {} in {} calls\n", i / columns + 1, i % columns + 1,
                   shots[i].Subject, shots[i].Pose, studio.SubjectTriangles(), stats.Triangles, stats.DrawCalls);
    }
    context.SavePng(options.Output);
}

} // namespace
} // namespace sh

int main(int argc, char** argv) {
    try {
        sh::Preview(sh::PreviewOptions::Parse({argv + 1, argv + argc}));
        return 0;
    } catch (const std::invalid_argument& error) {
        // Numbers that std::stof or std::stoi cannot read also land here, and so get the usage
        // text.
        fmt::print(stderr, "{}\n\n{}", error.what(), sh::PreviewOptions::USAGE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
