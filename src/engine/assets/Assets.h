#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Container.h"

namespace sh {

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view text);

/// The game's data files. An asset's name is its path without ".json", such as "balance/default".
class Assets : public Service {
public:
    /// A file is taken from the first of these folders that has it.
    explicit Assets(std::vector<std::string> folders) : _folders(std::move(folders)) {}

    bool Has(std::string_view name) const;
    /// Throws DataError for a file that is missing or is not JSON.
    const Json& GetJson(std::string_view name);
    /// The bytes of any file; this path includes the extension.
    std::string ReadFile(std::string_view path) const;
    /// The names of all the assets in and below a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    /// Adds an asset that has no file, or hides one that has.
    void Put(std::string_view name, Json json);

    template <class T>
    T Read(std::string_view name) {
        return FromJson<T>(GetJson(name), {.Library = this});
    }

    /// Like Read, but read once and shared by everyone who asks.
    template <class T>
    const T& Shared(std::string_view name) {
        const std::pair key(TypeKeyOf<T>(), std::string(name));
        if (!_shared.contains(key))
            _shared[key] = std::make_shared<T>(Read<T>(name));
        return *static_cast<const T*>(_shared[key].get());
    }

    /// A name from the files in palette/, or a hex colour.
    std::optional<Color> FindColor(std::string_view name);

private:
    std::optional<std::string> Locate(std::string_view path) const;
    void LoadPalette();

    std::vector<std::string> _folders;
    std::map<std::string, Json, std::less<>> _parsed;
    std::map<std::pair<TypeKey, std::string>, std::shared_ptr<void>> _shared;
    std::map<std::string, Color, std::less<>> _palette;
};

} // namespace sh
