#pragma once

#include <string>

#include "engine/scene/Container.h"

namespace sh {

class IRemoteConfig;
struct ProjectSettings;

/// Fetches the A/B test and group that choose the variants of the balance and of the levels.
class RemoteConfigConnectionSystem : public Service {
public:
    static constexpr const char* AB_TEST_KEY = "ab_test";
    static constexpr const char* AB_GROUP_KEY = "ab_group";

    /// The values are known. After a failure they are the defaults.
    Event<> Connected;

    void TryGetRemoteConfig();

    int ConfigTestId() const { return _configTestId; }
    /// In upper case.
    const std::string& ConfigGroup() const { return _configGroup; }

private:
    void OnFetched(const std::string& error);

    Inject<ProjectSettings> _projectSettings{this};
    Inject<IRemoteConfig> _remoteConfig{this};
    int _configTestId = 0;
    std::string _configGroup;
};

} // namespace sh
