#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Json.h"
#include "engine/platform/Http.h"

namespace sh {

/// Values that a server may change after release. Each is the activated one, else its default.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void SetDefaults(Json defaults) = 0;
    /// Always fetches afresh. `done` gets the reason for a failure, or an empty text.
    virtual void Fetch(const std::string& url, Callback<const std::string&> done) = 0;
    /// Puts the fetched values into use.
    virtual void Activate() = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual int64_t GetInteger(std::string_view key) const = 0;
};

/// A JSON object from a URL.
class HttpRemoteConfig final : public IRemoteConfig, public Object {
public:
    explicit HttpRemoteConfig(IHttpClient& http) : _http(http) {}

    void SetDefaults(Json defaults) override { _defaults = std::move(defaults); }
    void Fetch(const std::string& url, Callback<const std::string&> done) override;
    void Activate() override { _active = _fetched; }
    std::string GetString(std::string_view key) const override;
    int64_t GetInteger(std::string_view key) const override;

private:
    std::string Accept(const HttpResponse& response);

    IHttpClient& _http;
    Json _defaults, _fetched, _active;
};

} // namespace sh
