/*
 * Connects the attribution service and passes it the ads that are shown. The provider does so
 * once, after working out whether tracking is allowed, and reports ads if the settings ask for it.
 * The wrapper skips the consent check, always reports, and connects again on resume. Both share
 * ReportImpressions, which needs an ad service that already has a manager.
 */
#include "services/attribution/AttributionProvider.h"

#include "engine/assets/Fields.h"
#include "engine/base/Strings.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/Application.h"
#include "engine/platform/Attribution.h"

namespace sh {

namespace {

void ReportImpressions(const Object& owner, IAdService& ads, IAttribution& attribution) {
    // The kind's name is sent in lower case, so Rewarded becomes "rewarded", in keeping with the
    // fixed "banner" below.
    ads.Manager()->OnShown.Add(&owner,
                               [&attribution](AdKind kind) { attribution.ReportAdImpression(ToLower(NameOf(kind))); });
    ads.OnBannerShown.Add(&owner, [&attribution] { attribution.ReportAdImpression("banner"); });
}

} // namespace

SH_COMPONENT(AttributionWrapper);

void AttributionSettings::Describe(Fields& fields) {
    SH_FIELDS(fields, AndroidKey, IOSKey, LimitUserTracking, IgnoreConsentFlow, IsIrldEnabled, UseCMPConsentFlow,
              AppStoreType);
}

void AttributionProvider::InitAttribution(IAdService& ads) {
    // The flag is set before any work, so a repeated or nested call returns here and cannot
    // subscribe twice.
    if (std::exchange(_isInitialized, true))
        return;
    _attribution->SetTrackingAllowed(IsTrackingAllowed());
    _attribution->Connect(_settings->Key(), _settings->AppStoreType);
    if (_settings->IsIrldEnabled)
        ReportImpressions(*this, ads, *_attribution);
    OnInitialized();
}

bool AttributionProvider::IsTrackingAllowed() const {
    // IgnoreConsentFlow overrides UseCMPConsentFlow, but LimitUserTracking forbids tracking
    // whatever the consent. When consent is needed, a missing provider counts as a refusal, so it
    // must be set before InitAttribution.
    const bool needsConsent = _settings->UseCMPConsentFlow && !_settings->IgnoreConsentFlow;
    return !_settings->LimitUserTracking && (!needsConsent || (ConsentProvider && ConsentProvider->HasConsent()));
}

void AttributionWrapper::Init(IAdService& ads) {
    Connect();
    ReportImpressions(*this, ads, *_attribution);
    GetContainer().Resolve<Application>().OnPause.Add(this, [this](bool paused) {
        if (!paused)
            Connect();
    });
}

void AttributionWrapper::Connect() {
    _attribution->Connect(GetKey(), "android");
}

} // namespace sh
