/*
 * Passes ad requests to one wrapper and turns its results into OnCompleted answers and analytics
 * events. ShowReward and ShowInter store the placement first, because the wrapper's results carry
 * none and the later reports read it from there. Init has to run before any of the show or hide
 * calls, since it creates the wrapper.
 */
#include "services/ads/AdSystem.h"

#include "core/SceneData.h"
#include "core/params/GameParamFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameSystem.h"
#include "core/widgets/UIFactory.h"
#include "engine/base/Log.h"
#include "services/ads/MediationWrapper.h"

namespace sh {

void AdSystem::Init() {
    _currentWrapper =
        GetContainer().Make<MediationWrapper>(_sceneData->ManagerAdObject(), _sceneData->BannerAdObject());
    // The handlers are added before the wrapper's Init, so that nothing it raises while starting
    // up is missed.
    _currentWrapper->OnRewardEnded.Add(this, &AdSystem::OnRewardEnded);
    _currentWrapper->OnInterEnded.Add(this, [this](AdResult result, int) { OnInterEnded(result); });
    _currentWrapper->OnRewardLoadFailed.Add(this, &AdSystem::OnRewardLoadFailed);
    _currentWrapper->Init();
}

void AdSystem::ShowReward(AdPlacement placement) {
    _currentPlacement = placement;
    if (_currentWrapper->RewardAvailable()) {
        _currentWrapper->ShowReward(placement);
        Report(GameEvents::RewardRequest);
    } else {
        _uiFactory->SpawnMessage("No ads available");
        OnCompleted(false);
    }
}

void AdSystem::OnRewardEnded(AdResult result, int code, const std::string& network) {
    // A click counts as watched and earns the reward too. Every other result answers false, but
    // only ErrorDisplay is reported as an error.
    const bool watched = result == AdResult::Watched || result == AdResult::Clicked;
    if (watched)
        Report(GameEvents::RewardShowed);
    else if (result == AdResult::ErrorDisplay)
        _events->TriggerEvent(AppEventType::Analytics, GameEvents::RewardErrorDisplay,
                              {_currentPlacement, code, network});
    OnCompleted(watched);
}

void AdSystem::OnRewardLoadFailed(const std::string& error) {
    // Loading is not tied to a request, so this names the placement asked for last, or None before
    // the first. The report goes out even when AnswerNoAd stays silent.
    _events->TriggerEvent(AppEventType::Analytics, GameEvents::RewardErrorLoaded, {_currentPlacement, error});
    AnswerNoAd();
}

void AdSystem::ShowInter(AdPlacement placement) {
    _currentPlacement = placement;
    // Counted whether or not an ad is ready, unlike RewardRequest, which is sent only when one is
    // available.
    Report(GameEvents::InterRequest);
    if (_currentWrapper->InterAvailable()) {
        _currentWrapper->ShowInter();
    } else {
        Log::ColorLog("Ads UnAvailable ", ColorType::Red, LogStyle::Error);
        AnswerNoAd();
    }
}

void AdSystem::OnInterEnded(AdResult result) {
    if (result == AdResult::Watched) {
        OnCompleted(true);
    } else if (result == AdResult::ErrorLoaded) {
        Report(GameEvents::InterErrorLoaded);
        AnswerNoAd();
    } else if (result == AdResult::ErrorDisplay) {
        OnCompleted(false);
        // Clicked and Canceled below are only reported and bring no OnCompleted; Hidden and Paid
        // match no branch and have no effect.
        Report(GameEvents::InterErrorDisplay);
    } else if (result == AdResult::Clicked || result == AdResult::Canceled) {
        Report(GameEvents::InterShowed);
    }
}

// Whoever waits for the ad on the screen would take another ad's failure for his answer, and lose the reward.
void AdSystem::AnswerNoAd() {
    if (!_currentWrapper->IsShowing())
        OnCompleted(false);
}

void AdSystem::ShowBanner() {
    _currentWrapper->ShowBanner();
    _events->TriggerEvent(AppEventType::Analytics, GameEvents::BannerShowed);
}

void AdSystem::HideBanner() {
    _currentWrapper->HideBanner();
    _events->TriggerEvent(AppEventType::Analytics, GameEvents::BannerHidden);
}

int AdSystem::GetTickets() const {
    return ClampToInt(_params->GetParamValue<GameSystem>(GameParamType::AdTickets));
}

void AdSystem::Report(GameEvents gameEvent) {
    _events->TriggerEvent(AppEventType::Analytics, gameEvent, {_currentPlacement});
}

} // namespace sh
