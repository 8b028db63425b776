/*
 * Turns marked-up text into a flat list of tokens, each stamped with the scale, tint and boldness
 * in force where it stood. The loop tries to read a tag at each '<' and otherwise takes one
 * character, so a tag that is refused is written out instead. Size and colour live on stacks whose
 * bottom entry is the default, while bold is a single flag. Since names are views, the source text
 * has to outlive the tokens.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/ui/Utf8.h"

namespace sh {

namespace {

constexpr float MAX_SCALE = 10;

constexpr std::pair<std::string_view, Color> PLAIN_COLORS[] = {
    {"white", {1, 1, 1}},           {"black", {0, 0, 0}},       {"red", {1, 0.25f, 0.25f}},
    {"green", {0.3f, 0.85f, 0.2f}}, {"blue", {0.15f, 0.6f, 1}}, {"yellow", {1, 0.9f, 0.1f}},
    {"orange", {1, 0.55f, 0.1f}},
};

// The cast matters: std::tolower is undefined for negative values, which the bytes of non-ASCII
// characters can be.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::string_view Unquoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    Parser(float fontSize, Assets& palette) : _fontSize(fontSize), _palette(palette) {}

    std::vector<TextToken> Parse(std::string_view text) {
        while (!text.empty()) {
            // Looking for either bracket stops a stray '<' from swallowing a later tag: in "<3
            // <b>" the first search ends at the second '<', so "<3 " is kept as text and the bold
            // tag still works.
            const size_t close = text.front() == '<' ? text.find_first_of("<>", 1) : std::string_view::npos;
            if (close != std::string_view::npos && text[close] == '>' && ReadTag(text.substr(1, close - 1)))
                text.remove_prefix(close + 1);
            else
                text.remove_prefix(ReadCharacter(text));
        }
        // The tokens are moved out, so a parser serves for one text.
        return std::move(_tokens);
    }

private:
    size_t ReadCharacter(std::string_view text) {
        const std::string_view character = FirstCharacter(text);
        // Dropping "\r" makes a Windows line ending count as one break.
        if (character == "\n")
            Add(TextToken::Kind::LineBreak, {});
        else if (character != "\r")
            Add(TextToken::Kind::Character, character == "\t" ? " " : character);
        return character.size();
    }

    // False means the tag is not understood, and Parse then prints it as text. Only the name is
    // lowered; the value keeps its case.
    bool ReadTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string name = LowerCase(tag.substr(0, equals));
        if (equals == std::string_view::npos)
            return ReadPlainTag(name);
        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "sprite name")
            Add(TextToken::Kind::Sprite, value);
        return name == "sprite name" || (name == "color" && PushColor(value)) || (name == "size" && PushSize(value));
    }

    bool ReadPlainTag(std::string_view name) {
        if (name == "br")
            Add(TextToken::Kind::LineBreak, {});
        else if (name == "b" || name == "/b")
            _bold = name == "b";
        else if (name == "/color")
            Pop(_tints);
        else if (name == "/size")
            Pop(_scales);
        else
            return false;
        return true;
    }

    bool PushColor(std::string_view value) {
        std::optional<Color> color = _palette.FindColor(value);
        // A plain name wins over a palette colour of the same name. The match is exact, so "Red"
        // can only come from the palette.
        for (const auto& [name, plain] : PLAIN_COLORS)
            if (name == value)
                color = plain;
        if (color)
            _tints.push_back(color);
        return color.has_value();
    }

    bool PushSize(std::string_view value) {
        // A copy, because strtof needs a terminated string and the view ends inside the source.
        const std::string digits(value);
        char* unit = nullptr;
        const float number = std::strtof(digits.c_str(), &unit);
        const bool isPercent = std::string_view(unit) == "%";
        // Written as a negation so that NaN is refused along with zero, negatives and an empty
        // value.
        if (!(number > 0) || (*unit && !isPercent))
            return false;
        // Both forms become a share of the text's size: "150%" gives 1.5, and so does "72" in a
        // text of size 48. A nested size replaces the outer one rather than multiplying it.
        _scales.push_back(std::min(number / (isPercent ? 100 : _fontSize), MAX_SCALE));
        return true;
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        // The default stays, so a surplus closing tag changes nothing and Add can always read
        // back().
        if (stack.size() > 1)
            stack.pop_back();
    }

    void Add(TextToken::Kind kind, std::string_view name) {
        _tokens.push_back({kind, name, _scales.back(), _tints.back(), _bold});
    }

    float _fontSize;
    Assets& _palette;
    std::vector<TextToken> _tokens;
    std::vector<float> _scales{1};
    std::vector<std::optional<Color>> _tints{std::nullopt};
    bool _bold = false;
};

} // namespace

std::vector<TextToken> ParseRichText(std::string_view text, float fontSize, Assets& palette) {
    return Parser(fontSize, palette).Parse(text);
}

} // namespace sh
