/*
 * Gets the A/B test number and group from the remote configuration, or skips the fetch when the
 * settings turn it off. Connected follows a failure as well as a success, so whoever waits for it
 * can go on.
 */
#include "services/connection/RemoteConfigConnectionSystem.h"

#include <algorithm>

#include "core/config/ProjectSettings.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/RemoteConfig.h"

namespace sh {

void RemoteConfigConnectionSystem::TryGetRemoteConfig() {
    if (!_projectSettings->UseRemoteConfig) {
        Connected();
        return;
    }
    // Set before the fetch, so that both keys have a value to read in OnFetched even if nothing
    // arrives.
    _remoteConfig->SetDefaults(Json::Object({{AB_TEST_KEY, 0}, {AB_GROUP_KEY, ""}}));
    _remoteConfig->Fetch(_projectSettings->RemoteConfigUrl, {this, &RemoteConfigConnectionSystem::OnFetched});
}

void RemoteConfigConnectionSystem::OnFetched(const std::string& error) {
    if (error.empty())
        _remoteConfig->Activate();
    else
        Log::Error("The remote configuration failed: {}", error);

    const std::string group = _remoteConfig->GetString(AB_GROUP_KEY);
    const auto testId = static_cast<int>(_remoteConfig->GetInteger(AB_TEST_KEY));
    Log::Info("OnRemoteConfigReceived: {}/{}", group, testId);
    _configGroup = ToUpper(group);
    // A negative test number is stored as 0: -3 becomes 0, while 7 stays 7.
    _configTestId = std::max(testId, 0);
    Connected();
}

} // namespace sh
