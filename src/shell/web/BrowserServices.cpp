/*
 * Implements the platform's storage, HTTP, analytics and device services in a browser by calling
 * JavaScript through a small C bridge. Calls go out as plain C strings, and texts that come back
 * pass through Adopt, which copies and frees them. Fetches are asynchronous: Get files the
 * callback under a number, and Poll later matches each answer to it.
 */
#include "shell/web/BrowserServices.h"

#include <cstdlib>

#include "engine/base/Log.h"

// In bridge.js. A text that comes back is the caller's to free.
extern "C" {
char* BridgeStorageGet(const char* key);
// Null means success; otherwise the text is the error.
char* BridgeStorageSet(const char* key, const char* value);
void BridgeStorageDelete(const char* key);
void BridgeFetch(int id, const char* url, float timeoutSeconds);
// Hands over one finished fetch as JSON text, or null when none is left, which ends the loop in
// Poll.
char* BridgeTakeFetched();
void BridgeConsole(const char* line);
void BridgeVibrate(int milliseconds);
void BridgeOpen(const char* url);
}

namespace sh {

namespace {

std::optional<std::string> Adopt(char* text) {
    // Owned before it is copied, so the text is freed even if the copy throws. A null is never
    // passed to free.
    const std::unique_ptr<char, void (*)(void*)> owned(text, std::free);
    return text ? std::optional<std::string>(text) : std::nullopt;
}

HttpResponse ToResponse(const Json& fetched) {
    HttpResponse response{fetched["status"].AsInt(), fetched["error"].AsString(), fetched["body"].AsString()};
    for (const Json::Member& header : fetched["headers"].Members())
        response.Headers[header.Name] = header.Value.AsString();
    return response;
}

} // namespace

std::optional<std::string> LocalStorage::Get(std::string_view key) const {
    // A string_view need not end in a zero, so it is copied into a string, which lives until the
    // call returns.
    return Adopt(BridgeStorageGet(std::string(key).c_str()));
}

bool LocalStorage::Set(std::string_view key, std::string_view value) {
    const auto error = Adopt(BridgeStorageSet(std::string(key).c_str(), std::string(value).c_str()));
    if (error)
        Log::Error("Could not write {}: {}", key, *error);
    return !error;
}

void LocalStorage::Delete(std::string_view key) {
    BridgeStorageDelete(std::string(key).c_str());
}

void FetchClient::Get(const std::string& url, Callback<const HttpResponse&> done) {
    _waiting[++_lastId] = std::move(done);
    BridgeFetch(_lastId, url.c_str(), TimeoutSeconds);
}

void FetchClient::Poll() {
    while (const auto text = Adopt(BridgeTakeFetched())) {
        const Json fetched = Json::Parse(*text);
        // The entry leaves the map before its callback runs, so the callback can call Get again.
        // The id must be one still waiting, since an empty node has nothing mapped.
        _waiting.extract(fetched["id"].AsInt()).mapped()(ToResponse(fetched));
    }
}

void ConsoleAnalytics::WriteLine(const std::string& line) {
    BridgeConsole(line.c_str());
}

void BrowserDevice::Vibrate(Haptic preset) {
    constexpr int MILLISECONDS_PER_STRENGTH = 12;
    // The 1 added keeps the lowest preset from being silent: value 0 gives 12 ms and value 2 gives
    // 36 ms.
    BridgeVibrate((static_cast<int>(preset) + 1) * MILLISECONDS_PER_STRENGTH);
}

void BrowserDevice::Browse(const std::string& url) {
    BridgeOpen(url.c_str());
}

} // namespace sh
