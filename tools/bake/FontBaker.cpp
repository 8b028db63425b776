/*
 * Renders each character larger than needed, turns it into a distance field at atlas size, packs
 * the fields into one sheet and writes down where each glyph lies and how it is placed in a line
 * of text.
 */
#include "bake/Bakers.h"

#include "bake/DistanceField.h"
#include "bake/Sheet.h"
#include "bake/Typeface.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Utf8.h"

namespace sh {

namespace {

constexpr int OVERSAMPLING = 4;
constexpr int PIXELS_PER_EM = FontAtlas::TEXELS_PER_EM * OVERSAMPLING;
constexpr int MARGIN = static_cast<int>(FontAtlas::SPREAD * PIXELS_PER_EM);
constexpr int SHEET_WIDTH = 1024;
constexpr char32_t FIRST_IDEOGRAPH = 0x2e80;
/// The Chinese font comes in a regular weight only, which looks starved beside the Latin one.
constexpr float CHINESE_THICKENING = 0.042f;

std::optional<RenderedGlyph> RenderInEitherFont(char32_t character, const Typefaces& fonts) {
    // A character below the limit that the Latin font lacks still gets its chance in the Chinese
    // one.
    if (character < FIRST_IDEOGRAPH)
        if (std::optional<RenderedGlyph> glyph = fonts.Latin.Render(character, PIXELS_PER_EM))
            return glyph;
    return fonts.Chinese.Render(character, PIXELS_PER_EM, CHINESE_THICKENING);
}

Picture FieldOf(const Picture& glyph) {
    // Rounded up so that shrinking averages whole squares: a padded width of 26 becomes 28.
    const Cell size = (glyph.Size + 2 * MARGIN + OVERSAMPLING - 1) / OVERSAMPLING * OVERSAMPLING;
    const Grid<float> distances = SignedDistances(glyph.Cropped(Cell(-MARGIN), size)).Shrunk(OVERSAMPLING);
    Picture field(distances.Size);
    // Distances are still in the large pixels, like MARGIN, so the contour maps to 0.5, a full
    // margin inside to 1 and outside to 0.
    field.ForEach([&](Cell cell) { field[cell] = Vec4(0.5f - 0.5f * distances[cell] / MARGIN); });
    return field;
}

Glyph MetricsOf(const RenderedGlyph& glyph, Cell fieldSize) {
    const Vec2 corner = glyph.Corner + Vec2(-MARGIN, MARGIN);
    const Vec2 size(fieldSize * OVERSAMPLING);
    // Left, bottom, right, top, with y pointing up, the same order as UvOf.
    const Vec4 box(corner.x, corner.y - size.y, corner.x + size.x, corner.y);
    return {Vec4(0), box / static_cast<float>(PIXELS_PER_EM), glyph.Advance / PIXELS_PER_EM};
}

} // namespace

BakedAtlas BakeFont(const std::set<std::string>& characters, const Typefaces& fonts) {
    FontAtlas atlas;
    std::vector<Picture> fields;
    for (const std::string& character : characters) {
        if (const std::optional<RenderedGlyph> glyph = RenderInEitherFont(CodePointOf(character), fonts)) {
            fields.push_back(FieldOf(glyph->Image));
            atlas.Glyphs[character] = MetricsOf(*glyph, fields.back().Size);
        }
    }

    const Sheet sheet(fields, SHEET_WIDTH, 2);
    size_t index = 0;
    // Fields were added in the set's sorted order, so Glyphs must iterate in that order too.
    // Characters without a glyph are in neither.
    for (auto& [character, glyph] : atlas.Glyphs)
        glyph.Uv = sheet.UvOf(index++);
    return {sheet.EncodeAlpha(), ToJson(atlas)};
}

} // namespace sh
