#pragma once

#include <string_view>

#include "engine/platform/Analytics.h"

namespace sh {

/// Tells an install-attribution service about the install and the ads shown.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Connect(std::string_view apiKey, std::string_view storeType) = 0;
    virtual void SetTrackingAllowed(bool allowed) = 0;
    virtual void ReportAdImpression(std::string_view adFormat) = 0;
};

/// Ours only records through analytics, and never the key itself.
class RecordedAttribution final : public IAttribution {
public:
    explicit RecordedAttribution(IAnalytics& analytics) : _analytics(analytics) {}

    void Connect(std::string_view apiKey, std::string_view storeType) override {
        _analytics.LogEvent("attribution_start", Json::Object({{"store", storeType}, {"has_key", !apiKey.empty()}}));
    }

    void SetTrackingAllowed(bool allowed) override { _trackingAllowed = allowed; }

    void ReportAdImpression(std::string_view adFormat) override {
        if (_trackingAllowed)
            _analytics.LogEvent("attribution_impression", Json::Object({{"format", adFormat}}));
    }

private:
    IAnalytics& _analytics;
    bool _trackingAllowed = true;
};

} // namespace sh
