#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace sh {

class IAdService;
class IAttribution;

/// Knows whether the player has agreed to being tracked.
class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;
    virtual bool HasConsent() const = 0;
};

/// assets/config/attribution.json. The keys are never logged.
struct AttributionSettings {
    std::string AndroidKey;
    std::string IOSKey;
    bool LimitUserTracking = false;
    bool IgnoreConsentFlow = false;
    /// Each ad shown is reported.
    bool IsIrldEnabled = false;
    /// The player is tracked only when the consent provider says so.
    bool UseCMPConsentFlow = false;
    std::string AppStoreType = "android";

    void Describe(Fields& fields);
    const std::string& Key() const { return AppStoreType == "ios" ? IOSKey : AndroidKey; }
};

/// Starts the install attribution, once.
class AttributionProvider : public Service {
public:
    Event<> OnInitialized;
    Ref<IConsentProvider> ConsentProvider;

    void InitAttribution(IAdService& ads);
    bool IsInitialized() const { return _isInitialized; }

private:
    bool IsTrackingAllowed() const;

    Inject<AttributionSettings> _settings{this};
    Inject<IAttribution> _attribution{this};
    bool _isInitialized = false;
};

/// Another way to start it, without a consent flow: it always reports ads, and connects again on every resume.
class AttributionWrapper : public Component {
public:
    /// The ad service must have initialised.
    void Init(IAdService& ads);
    const std::string& GetKey() const { return _settings->AndroidKey; }

private:
    void Connect();

    Inject<AttributionSettings> _settings{this};
    Inject<IAttribution> _attribution{this};
};

} // namespace sh
