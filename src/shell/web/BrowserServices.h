#pragma once

#include <map>

#include "engine/platform/Analytics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/KeyValueStore.h"

// The outside services as a browser has them.

namespace sh {

class LocalStorage final : public IKeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;
};

/// A page sees another site's "date" header only if that site exposes it.
class FetchClient final : public IHttpClient {
public:
    void Get(const std::string& url, Callback<const HttpResponse&> done) override;
    void Poll() override;

private:
    std::map<int, Callback<const HttpResponse&>> _waiting;
    int _lastId = 0;
};

class ConsoleAnalytics final : public IAnalytics {
    void WriteLine(const std::string& line) override;
};

class BrowserDevice final : public Device {
    void Vibrate(Haptic preset) override;
    void Browse(const std::string& url) override;
};

} // namespace sh
