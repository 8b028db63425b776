// Bakes the font and icon atlases. The build runs it every time; it leaves alone an atlas whose inputs are unchanged.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "bake/Bakers.h"
#include "bake/Typeface.h"
#include "engine/assets/Assets.h"
#include "engine/render/ModelLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Utf8.h"

namespace sh {

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string rather than an error. Refresh counts on this
// when there is no stamp yet.
std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The flush makes a late failure, such as a full disk, show up in this check.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

/// The contents of these files, and of all those in these folders, in a fixed order.
std::string ReadAll(const fs::path& root, const std::set<std::string>& paths) {
    // Sorted and without duplicates, because folders are listed in no particular order and another
    // order would change the stamp.
    std::set<fs::path> files;
    for (const std::string& path : paths) {
        files.insert(root / path);
        // With an error code the iterator is simply empty for a plain file or a missing path,
        // instead of throwing.
        std::error_code notAFolder;
        for (const auto& entry : fs::recursive_directory_iterator(root / path, notAFolder))
            files.insert(entry.path());
    }
    std::string text;
    for (const fs::path& file : files)
        if (fs::is_regular_file(file))
            text += ReadFile(file);
    return text;
}

// All printable ASCII, whether used or not, and every longer character found in the sources and
// assets.
std::set<std::string> CharactersOfGame(const fs::path& project) {
    std::set<std::string> characters;
    for (char letter = ' '; letter <= '~'; ++letter)
        characters.insert({letter});
    const std::string text = ReadAll(project, {"src", "assets"});
    // Advances by bytes, so it also looks at the middle of longer characters. FirstCharacter has
    // to give a single byte there for the result to hold whole characters only.
    for (size_t i = 0; i < text.size(); ++i)
        if (const std::string_view character = FirstCharacter(std::string_view(text).substr(i)); character.size() > 1)
            characters.emplace(character);
    return characters;
}

std::string SpriteInputs(const fs::path& project) {
    const std::string recipes = ReadAll(project, {"assets/sprites", "assets/palette"});
    std::set<std::string> modelFiles{"models/characters"};
    // Finds each quoted model path and cuts it at the part name or the closing quote:
    // "models/desk#top" becomes models/desk.json. Stepping past the quote keeps the search from
    // finding the same path again.
    for (size_t at = 0; (at = recipes.find("\"models/", at)) != std::string::npos;) {
        ++at;
        modelFiles.insert(recipes.substr(at, recipes.find_first_of("#\"", at) - at) + ".json");
    }
    return recipes + ReadAll(project / "assets", modelFiles) + ReadAll(project, {"src/engine/render/model"});
}

template <class Bake>
void Refresh(const fs::path& atlas, const std::string& inputs, Bake bake) {
    const std::string name = atlas.string();
    const std::string stamp = std::to_string(std::hash<std::string>()(inputs));
    // A missing image or index forces a new bake even if the stamp matches.
    if (ReadFile(name + ".stamp") == stamp && fs::exists(name + ".png") && fs::exists(name + ".json"))
        return;
    const BakedAtlas baked = bake();
    WriteFile(name + ".png", baked.Png);
    WriteFile(name + ".json", baked.Index.Dump());
    // Written last, so that if baking changed inputs fails halfway, the old stamp still differs
    // and the next run tries again.
    WriteFile(name + ".stamp", stamp);
}

void BakeAll(const fs::path& project, const fs::path& output) {
    // Part of both stamps, so a change to the baker itself renews both atlases.
    const std::string tool = ReadAll(project, {"tools/bake", "src/engine/ui/Atlas.h"});
    const std::set<std::string> characters = CharactersOfGame(project);
    std::string alphabet;
    for (const std::string& character : characters)
        alphabet += character;
    Refresh(output / FontAtlas::NAME, tool + alphabet, [&] { return BakeFont(characters, Typefaces()); });

    Refresh(output / SpriteAtlas::NAME, tool + SpriteInputs(project), [&] {
        // Runs only when the stamp differs, so an unchanged atlas costs no scene and no fonts. The
        // scene has to live until the bake is done, as `assets` comes from its services.
        Scene scene;
        Assets& assets = scene.Services().Bind<Assets>(std::vector{(project / "assets").string()});
        scene.Services().Bind<ModelLibrary>();
        return BakeSprites(assets, Typefaces());
    });
}

} // namespace

} // namespace sh

// Returns 2 for wrong arguments and 1 for a failed bake.
int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake PROJECT_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    sh::BakeAll(argv[1], argv[2]);
} catch (const std::exception& failure) {
    fmt::print(stderr, "bake: error: {}\n", failure.what());
    return 1;
}
