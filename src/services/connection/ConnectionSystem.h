#pragma once

#include "core/Interfaces.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace sh {

class IClock;
class IHttpClient;
struct HttpResponse;
struct ProjectSettings;

/// Checks the connection with one request, takes the server's time from the answer, and keeps it running in play.
class ConnectionSystem : public Component, public ITickableSystem {
public:
    /// The result of each check.
    Event<bool> Connected;

    /// With local time the answer comes at once, and nothing is sent.
    void RunCheckConnection(bool setTime);
    void Tick(float deltaTime) override { _serverTime = _serverTime.AddSeconds(deltaTime); }

    DateTime ServerTime() const { return _serverTime; }
    void SetServerTime(DateTime time) { _serverTime = time; }

private:
    bool Accept(const HttpResponse& response, bool setTime);

    Inject<ProjectSettings> _projectSettings{this};
    Inject<IHttpClient> _http{this};
    Inject<IClock> _clock{this};
    DateTime _serverTime;
};

} // namespace sh
