#pragma once

#include <memory>

#include "core/enums/AdPlacement.h"
#include "core/enums/GameEvents.h"
#include "engine/scene/Container.h"
#include "services/ads/AdWrapper.h"

namespace sh {

class AppEventProvider;
class GameParamFactory;
class SceneData;
class UIFactory;

/// The one way to ask for an ad.
class AdSystem : public Service {
public:
    /// Tells every listener how any ad ended. A watched one gives true, then false when it is closed.
    Event<bool> OnCompleted;

    void Init();

    /// When none is ready, the answer comes at once.
    void ShowReward(AdPlacement placement);
    void ShowInter(AdPlacement placement);
    void ShowBanner();
    void HideBanner();
    int GetTickets() const;

private:
    void OnRewardEnded(AdResult result, int code, const std::string& network);
    void OnRewardLoadFailed(const std::string& error);
    void OnInterEnded(AdResult result);
    void AnswerNoAd();
    void Report(GameEvents gameEvent);

    Inject<AppEventProvider> _events{this};
    Inject<GameParamFactory> _params{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<SceneData> _sceneData{this};
    std::unique_ptr<AdWrapper> _currentWrapper;
    AdPlacement _currentPlacement = AdPlacement::None;
};

} // namespace sh
