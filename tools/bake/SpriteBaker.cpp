/*
 * Composes the sprites described in the "sprites" pages and packs them into one sheet image with
 * an index of frames. The constructor gathers the entries by name, then Bake finishes each one
 * that is not merely another name and gives every name its place on the sheet. A sprite is
 * composed layer by layer at a multiple of its final resolution, outlined, shrunk and trimmed. A
 * layer may show another sprite, so Paint and Compose call each other, with a depth that
 * Definition limits. Faulty data is reported through Fail on the entry concerned.
 */
#include "bake/Bakers.h"

#include <fmt/core.h>

#include "bake/DistanceField.h"
#include "bake/Sheet.h"
#include "bake/SpriteRecipe.h"
#include "bake/Typeface.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Utf8.h"

namespace sh {

namespace {

// A recipe of 128 pixels is composed on 256 x 256 cells and then shrunk by 2, which smooths its
// edges.
constexpr int OVERSAMPLING = 2;
constexpr int SHEET_WIDTH = 2048;
/// Wide enough that neighbours stay apart in the smaller mipmaps.
constexpr int SHEET_GAP = 8;
// Counts the steps from name to name as well as sprites within sprites. Depths 0 to 8 pass.
constexpr int MAX_NESTING = 8;
constexpr int TEXT_PIXELS_PER_EM = 160;
const Vec4 INK = Premultiplied({0.09f, 0.13f, 0.25f});

/// Without its clear margins, but for `keep` cells of them.
Picture Trimmed(const Picture& picture, int keep = 0) {
    // The bounds start inside out, so the first visible cell sets both. If columns 10 to 19 are
    // visible and `keep` is 1, the crop starts at 9 and is 12 wide. With nothing visible the size
    // would be negative, hence the lower limit of 1.
    Cell first = picture.Size, last(0);
    picture.ForEach([&](Cell cell) {
        if (picture[cell].a > 0.02f) {
            first = glm::min(first, cell);
            last = glm::max(last, cell);
        }
    });
    return picture.Cropped(first - keep, glm::max(last - first + 1, 1) + 2 * keep);
}

// Scales the longer side to CONTENT_UNITS and centres the rest. For a source of 200 x 100 there
// are 200 / 90 cells to a unit, so 45 units right of the middle is 100 cells from the source's
// centre, its very edge. Y is negated because units count upwards and rows downwards.
Picture FittedToSquare(const Picture& source, int resolution) {
    Picture picture{Cell(resolution)};
    const float cellsPerUnit = static_cast<float>(std::max(source.Size.x, source.Size.y)) / CONTENT_UNITS;
    picture.ForEach([&](Cell cell) {
        picture[cell] =
            source.Sample(UnitsOf(cell, resolution) * Vec2(cellsPerUnit, -cellsPerUnit) + Vec2(source.Size) * 0.5f);
    });
    return picture;
}

/// Top to bottom of what is painted.
void Colorize(Picture& picture, Color top, Color bottom) {
    // The gradient spans the painted rows only: if they are 20 to 60, row 40 gets the colour
    // halfway. `last` is simply overwritten, which relies on ForEach going through the rows from
    // top to bottom.
    int first = picture.Size.y, last = 0;
    picture.ForEach([&](Cell cell) {
        if (picture[cell].a > 0) {
            first = std::min(first, cell.y);
            last = cell.y;
        }
    });
    // At least 1, or a single painted row would divide by zero.
    const auto height = static_cast<float>(std::max(last - first, 1));
    picture.ForEach([&](Cell cell) {
        picture[cell] *= Premultiplied(Lerp(top, bottom, static_cast<float>(cell.y - first) / height));
    });
}

// Works backwards, from each cell of the result to the point of the source that lands there, so
// that no cell is left out when the source grows. The move is undone first, then the turn, then
// the scale. At a scale of 2, the cell 40 units from the layer's middle samples the source at 20.
// Both pictures must be square, as only Size.x is used, and neither scale may be 0.
Picture Placed(const Picture& source, const SpriteLayer& layer) {
    Picture picture(source.Size);
    const float cosine = std::cos(glm::radians(layer.Rotation)), sine = std::sin(glm::radians(layer.Rotation));
    picture.ForEach([&](Cell cell) {
        const Vec2 point = UnitsOf(cell, source.Size.x) - layer.At;
        const Vec2 unturned(point.x * cosine + point.y * sine, point.y * cosine - point.x * sine);
        picture[cell] = source.Sample(PixelsOf(unturned / layer.Scale, source.Size.x));
    });
    return picture;
}

// The ink goes underneath the picture and fades out over one cell at its rim. An outline of 3
// units on 256 cells is 7.68 cells wide: full ink up to a distance of 7.18, none from 8.18. The
// distances are taken before any cell changes, so the new ink does not spread further.
void AddOutline(Picture& picture, float units) {
    if (units <= 0)
        return;
    const float width = units / SPRITE_UNITS * static_cast<float>(picture.Size.x);
    const Grid<float> distances = SignedDistances(picture);
    picture.ForEach(
        [&](Cell cell) { picture[cell] = Over(picture[cell], INK * Clamp01(width - distances[cell] + 0.5f)); });
}

// Keeps references to the assets and the fonts, so both must outlive it.
class SpriteBaker {
public:
    // Names are shared by all pages, so a name used on two of them fails just like one used twice
    // on the same page.
    SpriteBaker(Assets& assets, const Typefaces& fonts) : _assets(assets), _fonts(fonts) {
        for (const std::string& page : assets.List("sprites"))
            for (const Json::Member& entry : assets.GetJson(page).Members())
                if (!_entries.emplace(entry.Name, entry.Value).second)
                    entry.Value.Fail(fmt::format("expected the sprite \"{}\" only once", entry.Name));
    }

    BakedAtlas Bake() const {
        std::vector<Picture> pictures;
        // Keyed by the address of the defining entry. That works because Definition returns a
        // reference into `_entries`, whose nodes stay where they are.
        std::map<const Json*, size_t> indexOf;
        for (const auto& [name, entry] : _entries) {
            if (entry.IsString())
                continue;
            indexOf[&entry] = pictures.size();
            pictures.push_back(Finish(entry));
        }

        const Sheet sheet(pictures, SHEET_WIDTH, SHEET_GAP);
        SpriteAtlas atlas;
        // A second pass, since the places are known only once all pictures are packed. Names that
        // lead to the same definition share one picture.
        for (const auto& [name, entry] : _entries) {
            const size_t index = indexOf.at(&Definition(name, entry));
            const Vec2 size(pictures[index].Size);
            atlas.Frames[name] = {sheet.UvOf(index), size.x / size.y};
        }
        return {sheet.EncodeColors(), ToJson(atlas)};
    }

private:
    /// An entry that is a name stands for that other sprite.
    const Json& Definition(const std::string& name, const Json& asker, int depth = 0) const {
        // The failure is reported on the entry that used the name, not on the one sought. A circle
        // such as "a" to "b" to "a" ends here once the depth reaches 9.
        const auto found = _entries.find(name);
        if (found == _entries.end() || depth > MAX_NESTING)
            asker.Fail(fmt::format("expected \"{}\" to be a sprite that does not lead back to itself", name));
        const Json& entry = found->second;
        return entry.IsString() ? Definition(entry.AsString(), entry, depth + 1) : entry;
    }

    // A bare array is short for a recipe with just these layers, which keeps the default pixels
    // and outline.
    SpriteRecipe Read(const Json& entry) const {
        const DataContext context{.Library = &_assets};
        if (entry.IsArray())
            return {.Layers = FromJson<std::vector<SpriteLayer>>(entry, context)};
        return FromJson<SpriteRecipe>(entry, context);
    }

    // The outline around the whole sprite is added before shrinking, so that it is smoothed too.
    // The trim leaves a margin of one cell.
    Picture Finish(const Json& entry) const {
        const SpriteRecipe recipe = Read(entry);
        Picture picture = Compose(entry, recipe.Pixels * OVERSAMPLING, 0);
        AddOutline(picture, recipe.Outline);
        return Trimmed(picture.Shrunk(OVERSAMPLING), 1);
    }

    // Takes only the layers of the entry: a sprite shown inside another is composed at the outer
    // resolution and without its own recipe's outline. Later layers cover earlier ones. Colouring
    // comes before placing, so a gradient turns with its layer, while the outline comes after, so
    // scaling does not change its width.
    Picture Compose(const Json& entry, int resolution, int depth) const {
        Picture picture{Cell(resolution)};
        for (const SpriteLayer& layer : Read(entry).Layers) {
            Picture content = Paint(layer, entry, resolution, depth);
            Colorize(content, layer.Tint, layer.BottomColor.value_or(layer.Tint));
            content = Placed(content, layer);
            AddOutline(content, layer.Outline);
            picture.ForEach([&](Cell cell) { picture[cell] = Over(content[cell], picture[cell]); });
        }
        return picture;
    }

    // Relies on a layer having exactly one kind of content, with shapes as what remains. Emoji and
    // text lose their margins first, so that the visible part fills the content square. A nested
    // sprite keeps its full square and its own position in it.
    Picture Paint(const SpriteLayer& layer, const Json& entry, int resolution, int depth) const {
        if (!layer.Sprite.empty())
            return Compose(Definition(layer.Sprite, entry, depth), resolution, depth + 1);
        if (!layer.Emoji.empty())
            return FittedToSquare(Trimmed(Render(_fonts.Emoji, layer.Emoji, entry).Image), resolution);
        if (!layer.Text.empty())
            return FittedToSquare(Trimmed(Write(layer.Text, entry)), resolution);
        return layer.Model ? PaintModel(layer, resolution) : PaintShape(layer, resolution);
    }

    // Draws the first character only, so an emoji made of several code points shows just its
    // first.
    static RenderedGlyph Render(const Typeface& font, std::string_view text, const Json& entry) {
        std::optional<RenderedGlyph> glyph = font.Render(CodePointOf(FirstCharacter(text)), TEXT_PIXELS_PER_EM);
        if (!glyph)
            entry.Fail(fmt::format("expected a character that the font has, found \"{}\"", FirstCharacter(text)));
        return std::move(*glyph);
    }

    Picture Write(std::string_view text, const Json& entry) const {
        // One em for each byte, not each character, plus two to spare, and two ems high. The text
        // "5%" gets 640 x 320 cells, with the pen starting at 80, 224. Unused space is trimmed by
        // the caller.
        Picture line(Cell(text.size() + 2, 2) * TEXT_PIXELS_PER_EM);
        Vec2 pen = Vec2(0.5f, 1.4f) * static_cast<float>(TEXT_PIXELS_PER_EM);
        for (; !text.empty(); text.remove_prefix(FirstCharacter(text).size())) {
            const RenderedGlyph glyph = Render(_fonts.Latin, text, entry);
            // Corner has Y up while rows count downwards, hence the -1. Only the corner is cut to
            // whole cells; the pen keeps its fraction, so rounding does not add up along the line.
            const Cell corner(pen + glyph.Corner * Vec2(1, -1));
            glyph.Image.ForEach([&](Cell cell) { line[corner + cell] = Over(glyph.Image[cell], line[corner + cell]); });
            pen.x += glyph.Advance;
        }
        return line;
    }

    Assets& _assets;
    const Typefaces& _fonts;
    std::map<std::string, Json> _entries;
};

} // namespace

BakedAtlas BakeSprites(Assets& assets, const Typefaces& fonts) {
    return SpriteBaker(assets, fonts).Bake();
}

} // namespace sh
