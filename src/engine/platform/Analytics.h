#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"

namespace sh {

/// Records each event as one line of JSON: {"event": ..., "params": {...}}. The shell says where lines go.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    void LogEvent(std::string_view name, Json params = Json::Object()) {
        WriteLine(Json::Object({{"event", name}, {"params", std::move(params)}}).Dump());
    }

    /// Recorded as the event "user_property".
    void SetUserProperty(std::string_view name, Json value) {
        LogEvent("user_property", Json::Object({{std::string(name), std::move(value)}}));
    }

private:
    virtual void WriteLine(const std::string& line) = 0;
};

class MemoryAnalytics final : public IAnalytics {
public:
    static constexpr size_t MAX_LINES = 2000;

    /// The latest ones.
    std::vector<std::string> Lines;

private:
    void WriteLine(const std::string& line) override {
        if (Lines.size() == MAX_LINES)
            Lines.erase(Lines.begin(), Lines.begin() + MAX_LINES / 2);
        Lines.push_back(line);
    }
};

} // namespace sh
