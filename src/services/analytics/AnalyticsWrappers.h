#pragma once

#include "core/enums/GameEvents.h"
#include "core/tools/Arguments.h"
#include "engine/assets/Json.h"
#include "engine/base/Event.h"

namespace sh {

class IAnalytics;

/// Decides which game events one analytics service hears, and in what words.
class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;

    /// A wrapper that loading should wait for calls back when it is ready.
    virtual void Init(const Action& /*onInitialized*/) {}
    virtual void SendEvent(GameEvents /*eventType*/, const Arguments& /*parameters*/) {}
};

/// Sends nothing, and is ready at once.
class StartupAnalyticsWrapper : public IAnalyticsWrapper {
public:
    void Init(const Action& onInitialized) override { onInitialized(); }
};

/// Reports play time, purchases, the tutorial and the flow of money.
class EventAnalyticsWrapper : public IAnalyticsWrapper {
public:
    explicit EventAnalyticsWrapper(IAnalytics& service) : _service(service) {}

    void SendEvent(GameEvents eventType, const Arguments& args) override;

private:
    void Send(std::string_view name, std::vector<Json::Member> parameters);

    IAnalytics& _service;
};

/// Words events as flat maps of texts, for a service that takes those. None is connected as yet.
class KeyValueAnalyticsWrapper : public IAnalyticsWrapper {
public:
    void SendEvent(GameEvents eventType, const Arguments& parameters) override;

    const Json& LastParameters() const { return _parameters; }

private:
    Json _parameters = Json::Object();
};

} // namespace sh
