/*
 * Makes a GL ES 3 context that draws into an offscreen buffer through EGL, and saves the picture
 * as a PNG. The constructor leaves the context current on the calling thread, which is where the
 * drawing and SavePng have to happen.
 */
#include "shell/desktop/OffscreenContext.h"

#include <stdexcept>
#include <vector>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

namespace sh {

OffscreenContext::OffscreenContext(int width, int height) : _width(width), _height(height) {
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

    // Mesa's surfaceless platform needs no window system.
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    EGLConfig config = nullptr;
    EGLint found = 0;
    // Choosing a config can succeed with no match, so the number found is checked as well.
    if (!eglInitialize(_display, nullptr, nullptr) || !eglChooseConfig(_display, wanted, &config, 1, &found) || !found)
        throw std::runtime_error("No offscreen GL ES 3 display is available");
    EGLSurface surface = eglCreatePbufferSurface(_display, config, size);
    if (!eglMakeCurrent(_display, surface, surface, eglCreateContext(_display, config, EGL_NO_CONTEXT, version)))
        throw std::runtime_error("Could not make an offscreen GL ES 3 context");
}

OffscreenContext::~OffscreenContext() {
    // Released first, because EGL keeps a current context and surface alive past eglTerminate,
    // which otherwise disposes of both. That is why their handles are not stored.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(_display);
}

void OffscreenContext::SavePng(const std::string& path) const {
    constexpr int CHANNELS = 4;
    // Widened before multiplying, so a large picture does not overflow int. 540 by 960 takes
    // 2,073,600 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(_width) * _height * CHANNELS);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Makes bytes 3, 7, 11 and so on opaque, so that alpha left over from blending does not show
    // in the picture.
    for (size_t alpha = CHANNELS - 1; alpha < pixels.size(); alpha += CHANNELS)
        pixels[alpha] = 255;
    // GL reads the bottom row first, while a PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), _width, _height, CHANNELS, pixels.data(), _width * CHANNELS))
        throw std::runtime_error("Could not write " + path);
}

} // namespace sh
