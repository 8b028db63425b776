#pragma once

#include "engine/render/frame/Frame.h"
#include "engine/render/gl/Gl.h"

namespace sh {

/// A Frame's geometry on the graphics card.
class WorldGeometry {
public:
    /// The texture unit that the slots are bound to.
    static constexpr int SLOTS_UNIT = 0;
    /// The start of any vertex shader that draws it: the attributes, `SlotRows` and `SlotTexel`.
    static const std::string VERTEX_INPUTS;

    WorldGeometry();

    /// Sends what has changed. It must be given every frame that is built.
    void Upload(const Frame& frame);
    DrawStats Draw(Pass pass) const;

private:
    struct GrowingBuffer {
        gl::Buffer Buffer;
        size_t Capacity = 0;
        size_t Count = 0;

        template <class T>
        void Update(GLenum target, const std::vector<T>& items, size_t unchanged);
    };

    struct DrawCall {
        gl::VertexArray Layout;
        GrowingBuffer Indices;
    };

    void UploadSlots(const std::vector<Slot>& slots);

    GrowingBuffer _vertices;
    std::array<DrawCall, PASSES> _calls;
    gl::Texture _slots;
    int _slotRows = 0;
};

} // namespace sh
