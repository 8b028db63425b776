/*
 * Keeps the translations and returns the text of a token in the current language. OnParsed tidies
 * the main table and appends the two extra ones, so Get has a single list to search.
 */
#include "core/config/Localization.h"

#include <set>

#include "core/tools/AssetInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace sh {

namespace {

void FillTranslations(LocalizationData& entry) {
    entry.Translations.resize(std::max(Count(entry.Translations), Localization::LANGUAGE_COUNT));
    // Gaps show the token itself. Only "empty" may stay blank, and as OnParsed lowers the case
    // first, "Empty" counts too.
    if (entry.Token != "empty")
        std::replace(entry.Translations.begin(), entry.Translations.end(), std::string(), entry.Token);
}

} // namespace

std::unique_ptr<Localization> Localization::_instance;

Localization& Localization::Instance() {
    return AssetInstance::Get(_instance, [](Container& services) {
        auto localization = std::make_unique<Localization>();
        Codec<Localization>::Read(services.Resolve<Assets>().GetJson(PATH), *localization, {});
        localization->Initialize();
        return localization;
    });
}

void LocalizationData::Describe(Fields& fields) {
    SH_FIELDS(fields, Token, Translations);
}

void Localization::Describe(Fields& fields) {
    SH_FIELDS(fields, _localizationData, _expData, _tutorialData);
}

std::string Localization::Get(std::string_view token) const {
    const auto* entry = FindIf(_localizationData, [&](const LocalizationData& row) { return row.Token == token; });
    const auto index = static_cast<size_t>(_language);
    // Extra rows are not padded, so one with 2 texts, asked for index 2, gives the token back.
    return entry && index < entry->Translations.size() ? entry->Translations[index] : std::string(token);
}

void Localization::OnParsed() {
    std::set<std::string> seen;
    for (LocalizationData& entry : _localizationData) {
        entry.Token = ToLower(entry.Token);
        // A repeated token is logged and its row left unfilled, though the row stays in the list.
        if (seen.insert(entry.Token).second)
            FillTranslations(entry);
        else
            Log::Warning("\"{}\" token already exists in localization", entry.Token);
    }
    // Appended after the loop, so these rows are not lowered, checked for repeats or filled.
    for (const auto* extra : {&_expData, &_tutorialData})
        _localizationData.insert(_localizationData.end(), extra->begin(), extra->end());
}

} // namespace sh
