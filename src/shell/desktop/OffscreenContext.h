#pragma once

#include <string>

namespace sh {

/// A GL ES 3 context that needs no display, current for as long as this lives. Throws when there is none to be had.
class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// Writes what was last drawn into the default framebuffer.
    void SavePng(const std::string& path) const;

private:
    int _width, _height;
    void* _display = nullptr;
};

} // namespace sh
