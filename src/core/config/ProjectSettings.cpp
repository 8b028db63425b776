/*
 * Ties the settings to their JSON fields and replaces a single one from text. Override turns the
 * current settings into JSON, swaps one member and reads the whole back, so a value that fails to
 * convert throws before anything is assigned.
 */
#include "core/config/ProjectSettings.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"

namespace sh {

void ProjectSettings::Describe(Fields& fields) {
    SH_FIELDS(fields, DevBuild, ClearSaves, SkipTutorial, ReturnWindowOfflineTime, Host, InternetCheckConnectionDelay,
              UseLocalTime, UseRemoteConfig, RemoteConfigUrl, TermsLink, PrivacyLink, AppStoreLink);
    SH_FIELDS(fields, GooglePlayLink, SpreadsheetUrl);
}

void ProjectSettings::Override(std::string_view assignment) {
    // Only the first equals sign splits, so a link may contain more of them.
    const size_t equals = assignment.find('=');
    const std::string_view name = assignment.substr(0, equals);
    Json json = ToJson(*this);
    const Json* current = json.Find(name);
    if (equals == std::string_view::npos || !current)
        throw DataError(fmt::format("expected a setting and its value, found \"{}\"", assignment));
    const std::string_view value = assignment.substr(equals + 1);
    // A text setting takes the value unquoted; others are parsed, so "DevBuild=true" gives a
    // boolean.
    json.Set(name, current->IsString() ? Json(value) : Json::Parse(value, name));
    *this = FromJson<ProjectSettings>(json);
}

} // namespace sh
