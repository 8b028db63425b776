#pragma once

#include <string>
#include <string_view>

namespace sh {

class Fields;

/// The switches and links of assets/config/settings.json. An empty link opens nothing.
struct ProjectSettings {
    /// Plays the level that is placed in the scene.
    bool DevBuild = false;
    bool ClearSaves = false;
    bool SkipTutorial = false;
    int ReturnWindowOfflineTime = 0;
    /// Asked for the connection check and the server time.
    std::string Host;
    int InternetCheckConnectionDelay = 0;
    /// Takes the device's clock, and needs no connection.
    bool UseLocalTime = true;
    bool UseRemoteConfig = false;
    std::string RemoteConfigUrl;
    std::string TermsLink;
    std::string PrivacyLink;
    std::string AppStoreLink;
    std::string GooglePlayLink;
    /// Where the table import downloads spreadsheets from.
    std::string SpreadsheetUrl;

    void Describe(Fields& fields);
    /// Takes "Name=value". Throws DataError for an unknown name or a wrong value.
    void Override(std::string_view assignment);
};

} // namespace sh
