#pragma once

#include <memory>
#include <vector>

#include "core/Interfaces.h"
#include "engine/scene/Container.h"
#include "services/analytics/AnalyticsWrappers.h"

namespace sh {

enum class LogLevel;

/// Hands every analytics event to each wrapper in turn. Logged errors are events too.
class AnalyticsSystem : public Service, public IPauseSystem {
public:
    /// Raised by each wrapper that reports itself ready.
    Event<> OnConnected;

    void Construct() override;
    void AddWrapper(std::unique_ptr<IAnalyticsWrapper> wrapper);

    void Connect();
    void SendEvent(GameEvents gameEvent, const Arguments& parameters);
    void OnApplicationPause(bool paused) override;

private:
    void LogMessageReceived(LogLevel level, std::string_view message);

    std::vector<std::unique_ptr<IAnalyticsWrapper>> _analyticsWrappers;
};

} // namespace sh
