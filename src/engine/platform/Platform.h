#pragma once

#include <string>
#include <vector>

namespace sh {

class Device;
class IAnalytics;
class IClock;
class IHttpClient;
class IKeyValueStore;

/// What a shell brings. The engine binds each under its interface, with IRemoteConfig and IAttribution built on them.
struct Platform {
    std::vector<std::string> AssetFolders;
    IKeyValueStore& Store;
    IHttpClient& Http;
    IClock& Clock;
    IAnalytics& Analytics;
    sh::Device& Device;
};

} // namespace sh
