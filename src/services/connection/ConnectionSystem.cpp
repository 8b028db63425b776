/*
 * Reports whether the server can be reached and, on request, sets the running time from the same
 * reply. Each check ends in one Connected event, whose value comes from Accept unless local time
 * is used.
 */
#include "services/connection/ConnectionSystem.h"

#include "core/config/ProjectSettings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"

namespace sh {

SH_COMPONENT(ConnectionSystem);

void ConnectionSystem::RunCheckConnection(bool setTime) {
    if (_projectSettings->UseLocalTime) {
        _serverTime = _clock->LocalNow();
        Connected(true);
        return;
    }
    const auto answer = [this, setTime](const HttpResponse& response) { Connected(Accept(response, setTime)); };
    _http->Get(_projectSettings->Host, {this, answer});
}

bool ConnectionSystem::Accept(const HttpResponse& response, bool setTime) {
    if (!response.Succeeded())
        return false;
    if (!setTime)
        return true;
    const std::optional<DateTime> date = DateTime::ParseHttp(response.Header("date").value_or(""));
    // When no date can be parsed, the old time stays and the check fails, although the request
    // itself succeeded.
    _serverTime = date.value_or(_serverTime);
    return date.has_value();
}

} // namespace sh
