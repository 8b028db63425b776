#pragma once

#include <memory>

#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "shell/desktop/CurlHttpClient.h"

namespace sh {

/// The authored assets, then those that the build bakes.
std::vector<std::string> DefaultAssetFolders();

/// The outside world of a game without a window: for tests and tools. It outlasts any number of engines.
struct HeadlessPlatform {
    /// Without a folder, the store and the analytics are kept in memory.
    explicit HeadlessPlatform(const std::string& dataFolder = "");

    Platform Get() { return {AssetFolders, *Store, Http, Clock, *Analytics, *Device}; }

    std::vector<std::string> AssetFolders = DefaultAssetFolders();
    std::unique_ptr<IKeyValueStore> Store;
    std::unique_ptr<IAnalytics> Analytics;
    std::unique_ptr<sh::Device> Device = std::make_unique<sh::Device>();
    CurlHttpClient Http;
    ManualClock Clock;
};

} // namespace sh
