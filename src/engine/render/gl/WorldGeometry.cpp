/*
 * Keeps a frame's vertices, the indices of each pass and the slots on the graphics card. The
 * constructor ties one shared vertex buffer to a vertex array for each pass. Upload sends vertices
 * and indices from the first changed item on while they fit, and the slots in full; Draw then
 * issues one pass. Each vertex carries a slot number, by which the text in VERTEX_INPUTS fetches
 * its transform from a texture.
 */
#include "engine/render/gl/WorldGeometry.h"

#include <cstddef>

#include "engine/base/Lists.h"

namespace sh {

namespace {

// The shader text below counts on this being 4: three rows of a transform, and a texel that
// WorldPass multiplies into the colour.
constexpr int TEXELS_PER_SLOT = sizeof(Slot) / sizeof(Vec4);
constexpr int SLOTS_PER_ROW = 256;

const void* Offset(size_t bytes) {
    // GL takes an offset into the bound buffer in place of a pointer.
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void DescribeVertices() {
    for (int attribute = 0; attribute < 4; ++attribute)
        glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Position)));
    // Normalised, so a byte of 127 arrives as 1 and -127 as -1.
    glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, Shading)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, Color)));
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, sizeof(Vertex), Offset(offsetof(Vertex, Slot)));
}

} // namespace

// Slot 300 lies in row 1, from texel 300 % 256 * 4 = 176. The matrix's rows fill GLSL's columns,
// which is why the vector stands on the left in each product. The scales in WorldNormal are
// squared, as the turn still multiplies by one of them: at a scale of 2 a normal becomes n / 4 * 2
// = n / 2.
const std::string WorldGeometry::VERTEX_INPUTS = "const int SLOTS_PER_ROW = " + std::to_string(SLOTS_PER_ROW) + R"(;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 shading;
layout(location = 2) in vec4 color;
layout(location = 3) in uint slot;
uniform highp sampler2D slots;

vec4 SlotTexel(int index) {
    return texelFetch(slots, ivec2(int(slot) % SLOTS_PER_ROW * 4 + index, int(slot) / SLOTS_PER_ROW), 0);
}

mat3x4 SlotRows() {
    return mat3x4(SlotTexel(0), SlotTexel(1), SlotTexel(2));
}

vec3 WorldPosition() {
    return vec4(position, 1.0) * SlotRows();
}

// A slot may scale its model unevenly, so the normal is divided by each axis's scale before it is turned.
vec3 WorldNormal() {
    mat3 turn = mat3(SlotRows());
    vec3 scales = turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2];
    return normalize(shading.xyz / max(scales, 1e-8) * turn + 1e-9);
}
)";

WorldGeometry::WorldGeometry() {
    // Each attribute pointer captures this buffer by name, so later reallocations in Update leave
    // the layouts valid.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Buffer);
    for (const DrawCall& call : _calls) {
        glBindVertexArray(call.Layout);
        DescribeVertices();
    }
    glBindVertexArray(0);
}

// The caller vouches that the items before unchanged are the same as those last sent.
template <class T>
void WorldGeometry::GrowingBuffer::Update(GLenum target, const std::vector<T>& items, size_t unchanged) {
    glBindBuffer(target, Buffer);
    Count = items.size();
    if (Count > Capacity) {
        // Half as much again is spare, so 1,000 items reserve room for 1,500. New storage holds
        // nothing of the old, so everything is sent again.
        Capacity = Count + Count / 2;
        glBufferData(target, Capacity * sizeof(T), nullptr, GL_DYNAMIC_DRAW);
        unchanged = 0;
    }
    // With nothing new, this also avoids indexing past the end of the list.
    if (Count > unchanged)
        glBufferSubData(target, unchanged * sizeof(T), (Count - unchanged) * sizeof(T), &items[unchanged]);
}

void WorldGeometry::Upload(const Frame& frame) {
    // Only vertices beyond the last count are sent, so the pool may append but must not alter
    // those already sent.
    _vertices.Update(GL_ARRAY_BUFFER, frame.Pool().Vertices(), _vertices.Count);
    for (int pass = 0; pass < PASSES; ++pass) {
        const Batch& batch = frame.GetBatch(static_cast<Pass>(pass));
        // The element buffer binding belongs to the bound vertex array, so the pass's own must be
        // bound before its indices are sent.
        glBindVertexArray(_calls[pass].Layout);
        _calls[pass].Indices.Update(GL_ELEMENT_ARRAY_BUFFER, batch.Indices(), batch.Unchanged());
    }
    glBindVertexArray(0);
    UploadSlots(frame.Pool().Slots());
}

void WorldGeometry::UploadSlots(const std::vector<Slot>& slots) {
    const int fullRows = Count(slots) / SLOTS_PER_ROW, rest = Count(slots) % SLOTS_PER_ROW;
    gl::BindTexture(SLOTS_UNIT, _slots);
    // Row fullRows holds the remainder, so it has to exist too. For 600 slots fullRows is 2 and 6
    // rows are made, which last up to 1,535 slots.
    if (fullRows >= _slotRows) {
        _slotRows = 2 * (fullRows + 1);
        _slots = {};
        gl::AllocateTexture(_slots, GL_RGBA32F, SLOTS_PER_ROW * TEXELS_PER_SLOT, _slotRows, GL_NEAREST);
    }
    // When the count is a multiple of 256 the last send has no width, and is skipped because its
    // first slot would lie past the end.
    const auto send = [&](int row, int width, int height) {
        if (width * height > 0)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width * TEXELS_PER_SLOT, height, GL_RGBA, GL_FLOAT,
                            &slots[static_cast<size_t>(row) * SLOTS_PER_ROW]);
    };
    send(0, SLOTS_PER_ROW, fullRows);
    send(fullRows, rest, 1);
}

DrawStats WorldGeometry::Draw(Pass pass) const {
    const DrawCall& call = _calls[static_cast<int>(pass)];
    const int count = static_cast<int>(call.Indices.Count);
    if (count == 0)
        return {};
    glBindVertexArray(call.Layout);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    return {1, count / 3};
}

} // namespace sh
