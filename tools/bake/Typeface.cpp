/*
 * Opens a font with FreeType and renders single characters from it into pictures, along with where
 * to put them and how far to move the pen.
 */
#include "bake/Typeface.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace sh {

namespace {

/// The rasteriser counts in 64ths of a pixel.
constexpr float SUBPIXELS = 64;

Picture PictureOf(const FT_Bitmap& bitmap) {
    Picture picture(Cell(bitmap.width, bitmap.rows));
    picture.ForEach([&](Cell cell) {
        // A row may take more bytes than its pixels need, so rows are found by the pitch.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(cell.y) * bitmap.pitch;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
            const unsigned char* bgra = row + static_cast<ptrdiff_t>(cell.x) * 4;
            picture[cell] = Vec4(bgra[2], bgra[1], bgra[0], bgra[3]) / 255.0f;
        } else {
            // Coverage goes into all four channels, which makes premultiplied white.
            picture[cell] = Vec4(row[cell.x] / 255.0f);
        }
    });
    return picture;
}

} // namespace

Typeface::Typeface(const std::string& file) {
    if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, file.c_str(), 0, &_face) != 0) {
        // The destructor does not run when a constructor throws.
        FT_Done_FreeType(_library);
        throw std::runtime_error("cannot read the font " + file);
    }
}

Typeface::~Typeface() {
    // This also frees the face, which belongs to the library.
    FT_Done_FreeType(_library);
}

std::optional<RenderedGlyph> Typeface::Render(char32_t character, int pixelsPerEm, float thicken) const {
    // Index 0 is FreeType's sign for a missing character.
    const FT_UInt index = FT_Get_Char_Index(_face, character);
    const FT_Error unsized =
        FT_IS_SCALABLE(_face) ? FT_Set_Pixel_Sizes(_face, 0, pixelsPerEm) : FT_Select_Size(_face, 0);
    if (index == 0 || unsized || FT_Load_Glyph(_face, index, FT_LOAD_COLOR | FT_LOAD_NO_HINTING) != 0)
        return std::nullopt;

    FT_GlyphSlot glyph = _face->glyph;
    // 0.05 ems at 160 pixels is 8 pixels, or 512 subpixels. The advance grows by all of it, the
    // top moves down by half.
    const float extra = thicken * static_cast<float>(pixelsPerEm);
    if (extra > 0)
        FT_Outline_Embolden(&glyph->outline, static_cast<FT_Pos>(extra * SUBPIXELS));
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0)
        return std::nullopt;
    return RenderedGlyph{PictureOf(glyph->bitmap), Vec2(glyph->bitmap_left, glyph->bitmap_top - extra / 2),
                         static_cast<float>(glyph->advance.x) / SUBPIXELS + extra};
}

} // namespace sh
