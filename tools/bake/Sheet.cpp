/*
 * Packs pictures into one image and writes it as a PNG. The constructor lays them out in rows and
 * copies them in, UvOf tells where each one ended up, and the two encoders turn the texels into
 * bytes that Encode filters, compresses and wraps in chunks.
 */
#include "bake/Sheet.h"

#include <numeric>
#include <stdexcept>

#include <zlib.h>

namespace sh {

namespace {

/// Colours rounded to multiples of this look the same and compress far better.
constexpr float COLOR_STEP = 5;

// The step has to divide 255, so that full stays 255. With a step of 5, one half gives 25.5,
// rounded to 26, hence 130.
unsigned char ToByte(float part, float step) {
    return static_cast<unsigned char>(std::round(Clamp01(part) * 255 / step) * step);
}

void AppendNumber(std::string& out, uint32_t number) {
    for (const int shift : {24, 16, 8, 0})
        out += static_cast<char>(number >> shift);
}

void AppendChunk(std::string& png, const std::string& type, const std::string& data) {
    // The checksum covers the type and the data, while the length counts the data alone.
    const std::string chunk = type + data;
    AppendNumber(png, static_cast<uint32_t>(data.size()));
    png += chunk;
    AppendNumber(png, static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size())));
}

std::string Deflate(const std::vector<unsigned char>& bytes) {
    // Goes in as the room available and comes back as the length used.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, 0);
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size()) != Z_OK)
        throw std::runtime_error("cannot compress an atlas");
    packed.resize(size);
    return packed;
}

} // namespace

Sheet::Sheet(const std::vector<Picture>& pictures, int width, int gap) : _places(pictures.size()) {
    std::vector<size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Tall pictures first, so that rows hold similar heights. The places still go by the caller's
    // index.
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(),
                     [&](size_t a, size_t b) { return pictures[a].Size.y > pictures[b].Size.y; });
    Cell pen(gap);
    int height = gap;
    for (const size_t index : tallestFirst) {
        const Cell size = pictures[index].Size;
        // At width 1024 and gap 2, two pictures 500 wide fit and the third starts a new row. A
        // single picture may be at most the width less two gaps.
        if (pen.x + size.x + gap > width)
            pen = {gap, height};
        _places[index] = {Vec2(pen), Vec2(pen + size)};
        pen.x += size.x + gap;
        height = std::max(height, pen.y + size.y + gap);
    }

    _image = Picture({width, height});
    for (size_t i = 0; i < pictures.size(); ++i)
        pictures[i].ForEach([&](Cell cell) { _image[Cell(_places[i].Min) + cell] = pictures[i][cell]; });
}

Vec4 Sheet::UvOf(size_t index) const {
    const Rect& place = _places[index];
    // Bottom comes before top, as the rows run downwards.
    return Vec4(place.Min.x, place.Max.y, place.Max.x, place.Min.y) / Vec4(_image.Size, _image.Size);
}

std::string Sheet::EncodeColors() const {
    std::vector<unsigned char> bytes;
    for (const Vec4& texel : _image.Values) {
        // Colours are stored without the alpha multiplied in; a texel whose alpha rounds to 0 gets
        // black, which also avoids dividing by zero.
        const unsigned char alpha = ToByte(texel.a, COLOR_STEP * 3);
        for (int part = 0; part < 3; ++part)
            bytes.push_back(alpha > 0 ? ToByte(texel[part] / texel.a, COLOR_STEP) : 0);
        bytes.push_back(alpha);
    }
    return Encode(bytes, 4);
}

std::string Sheet::EncodeAlpha() const {
    std::vector<unsigned char> bytes;
    for (const Vec4& texel : _image.Values)
        bytes.push_back(ToByte(texel.a, 1));
    return Encode(bytes, 1);
}

// Flat colours pack best as they are, and a smooth field as the differences from the row above.
std::string Sheet::Encode(const std::vector<unsigned char>& bytes, int channels) const {
    enum : char { GREY = 0, RGBA = 6, FILTER_NONE = 0, FILTER_UP = 2 };
    const bool isField = channels == 1;
    const size_t stride = static_cast<size_t>(_image.Size.x) * channels;
    std::vector<unsigned char> rows;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % stride == 0)
            rows.push_back(isField ? FILTER_UP : FILTER_NONE);
        // The difference wraps round in a byte, as the PNG filter expects. The first row has none
        // above it and is stored as it is.
        rows.push_back(bytes[i] - (isField && i >= stride ? bytes[i - stride] : 0));
    }

    std::string png = "\x89PNG\r\n\x1a\n", header;
    AppendNumber(header, _image.Size.x);
    AppendNumber(header, _image.Size.y);
    // Given as a list because the zeros would end a string literal.
    header += {8, isField ? GREY : RGBA, 0, 0, 0};
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", Deflate(rows));
    AppendChunk(png, "IEND", "");
    return png;
}

} // namespace sh
