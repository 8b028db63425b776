#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace sh {

class Fields;

enum class Language { None = -1, Ru, En };

struct LocalizationData {
    std::string Token;
    /// By Language.
    std::vector<std::string> Translations;

    void Describe(Fields& fields);
};

/// The translated texts of assets/texts/localization.json.
class Localization : public Object {
public:
    static constexpr int LANGUAGE_COUNT = 2;
    static constexpr std::string_view PATH = "texts/localization";

    /// A copy of its own for code that has no container at hand, loaded and initialised on first use in each game.
    static Localization& Instance();

    void Describe(Fields& fields);
    void Initialize() { _language = Language::En; }

    /// The token itself when no entry has exactly that one.
    std::string Get(std::string_view token) const;

    /// Tidies a freshly imported table.
    void OnParsed();

private:
    std::vector<LocalizationData> _localizationData;
    std::vector<LocalizationData> _expData;
    std::vector<LocalizationData> _tutorialData;
    Language _language = Language::None;

    static std::unique_ptr<Localization> _instance;
};

} // namespace sh
