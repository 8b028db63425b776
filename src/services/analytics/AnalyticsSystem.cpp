/*
 * Passes game events, pauses and the connection call to a list of wrappers, in the order they were
 * added. Construct fills the list and starts turning logged errors into events. Connect
 * initialises the wrappers present at that moment, so one added later receives events without Init
 * being called.
 */
#include "services/analytics/AnalyticsSystem.h"

#include "engine/base/Log.h"
#include "engine/platform/Analytics.h"

namespace sh {

void AnalyticsSystem::Construct() {
    AddWrapper(std::make_unique<StartupAnalyticsWrapper>());
    AddWrapper(std::make_unique<EventAnalyticsWrapper>(GetContainer().Resolve<IAnalytics>()));
    Log::OnMessage.Add(this, &AnalyticsSystem::LogMessageReceived);
}

void AnalyticsSystem::LogMessageReceived(LogLevel level, std::string_view message) {
    // The second argument is the stack trace, which our log does not have.
    if (level == LogLevel::Error)
        SendEvent(GameEvents::LogError, {message, ""});
}

void AnalyticsSystem::AddWrapper(std::unique_ptr<IAnalyticsWrapper> wrapper) {
    _analyticsWrappers.push_back(std::move(wrapper));
}

void AnalyticsSystem::Connect() {
    // The startup wrapper calls back inside Init, so OnConnected is raised before Connect returns
    // and listeners must subscribe beforehand.
    for (const auto& wrapper : _analyticsWrappers)
        wrapper->Init({this, [this] { OnConnected(); }});
}

void AnalyticsSystem::SendEvent(GameEvents gameEvent, const Arguments& parameters) {
    for (const auto& wrapper : _analyticsWrappers)
        wrapper->SendEvent(gameEvent, parameters);
}

void AnalyticsSystem::OnApplicationPause(bool paused) {
    for (const auto& wrapper : _analyticsWrappers)
        if (auto* listener = dynamic_cast<IPauseSystem*>(wrapper.get()))
            listener->OnApplicationPause(paused);
}

} // namespace sh
