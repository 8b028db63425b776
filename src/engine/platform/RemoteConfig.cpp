/*
 * Fetches a JSON object over HTTP and answers lookups by key. A fetch fills only _fetched, so
 * lookups change when Activate copies it to _active, not when the answer arrives.
 */
#include "engine/platform/RemoteConfig.h"

#include <cstdlib>

#include <fmt/core.h>

namespace sh {

void HttpRemoteConfig::Fetch(const std::string& url, Callback<const std::string&> done) {
    _http.Get(url, {this, [this, done = std::move(done)](const HttpResponse& response) { done(Accept(response)); }});
}

std::string HttpRemoteConfig::Accept(const HttpResponse& response) {
    // Status 0 means that no answer came, so the transport's own error is passed on.
    if (!response.Succeeded())
        return response.Status == 0 ? response.Error : fmt::format("HTTP status {}", response.Status);
    try {
        const Json values = Json::Parse(response.Body, "remote configuration");
        _fetched = Json::Object(values.Members());
        return {};
    } catch (const DataError& error) {
        return error.what();
    }
}

std::string HttpRemoteConfig::GetString(std::string_view key) const {
    // A null counts as absent, so a null active value falls through to the default.
    for (const Json* values : {&_active, &_defaults})
        if (const Json* value = values->Find(key); value && !value->IsNull())
            return value->IsString() ? value->AsString() : value->Dump();
    return {};
}

// Parsed from the text: a missing key gives 0, "12.9" gives 12.
int64_t HttpRemoteConfig::GetInteger(std::string_view key) const {
    return std::strtoll(GetString(key).c_str(), nullptr, 10);
}

} // namespace sh
