/*
 * Finds data files in an ordered list of folders and keeps what it has parsed. GetJson parses a
 * file on first use and caches it by name, and the palette is filled through it when a named
 * colour is first wanted. Put writes into the same cache, so its data is found before any file,
 * while ReadFile and List look at the folders alone.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

namespace sh {

namespace fs = std::filesystem;

std::optional<Color> ParseHexColor(std::string_view text) {
    // Every digit is checked up front, as stoi would also take a sign or a space.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos)
        return std::nullopt;
    // In "#ff8000", part(3) reads "80", and 128 / 255 is about 0.5.
    const auto part = [&](size_t at) { return std::stoi(std::string(text.substr(at, 2)), nullptr, 16) / 255.0f; };
    return Color{part(1), part(3), part(5), text.size() == 9 ? part(7) : 1};
}

std::optional<std::string> Assets::Locate(std::string_view path) const {
    for (const std::string& folder : _folders) {
        std::string file = fmt::format("{}/{}", folder, path);
        if (std::error_code error; fs::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

bool Assets::Has(std::string_view name) const {
    return _parsed.contains(name) || Locate(fmt::format("{}.json", name));
}

std::string Assets::ReadFile(std::string_view path) const {
    std::ifstream file(Locate(path).value_or(""), std::ios::binary);
    if (!file)
        throw DataError(fmt::format("{}: expected this file among the assets", path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The reference outlasts later additions, as map entries do not move, but a Put under the same
// name replaces what it refers to.
const Json& Assets::GetJson(std::string_view name) {
    if (const auto found = _parsed.find(name); found != _parsed.end())
        return found->second;
    const std::string path = fmt::format("{}.json", name);
    return _parsed.emplace(name, Json::Parse(ReadFile(path), path)).first->second;
}

// What Shared or the palette already built from the old data stays as it was.
void Assets::Put(std::string_view name, Json json) {
    _parsed.insert_or_assign(std::string(name), std::move(json));
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    // A set, so a name found in several folders is listed once.
    std::set<std::string> names;
    for (const std::string& root : _folders) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, missing))
            if (entry.path().extension() == ".json")
                names.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    return {names.begin(), names.end()};
}

std::optional<Color> Assets::FindColor(std::string_view name) {
    if (name.starts_with('#'))
        return ParseHexColor(name);
    if (_palette.empty())
        LoadPalette();
    const auto found = _palette.find(name);
    return found == _palette.end() ? std::nullopt : std::optional(found->second);
}

// The entries are read without a Library, so they must be hex colours and cannot name one another.
void Assets::LoadPalette() {
    for (const std::string& page : List("palette"))
        for (const Json::Member& entry : GetJson(page).Members())
            if (!_palette.emplace(entry.Name, FromJson<Color>(entry.Value)).second)
                entry.Value.Fail(fmt::format("expected the colour \"{}\" only once in the palette", entry.Name));
}

} // namespace sh
