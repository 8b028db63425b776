#pragma once

#include <string>
#include <vector>

#include "core/Interfaces.h"
#include "core/windows/RewardedAd.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Pool.h"
#include "engine/ui/Sprite.h"
#include "ui/hud/BaseOffer.h"

namespace sh {

class Boost;
class BoostSystem;
class GameBalanceConfigs;
class GameProgress;
class GameProgressFactory;
class GameResources;
class Image;
class LevelSystem;
class Text;
class WindowsSystem;

/// How the offer of one placement looks.
struct AdPlacementConfig {
    AdPlacement Placement{};
    Sprite Icon;
    Vec3 Scale{1};
    /// Shown while the offer waits for a tap.
    Ref<Node> Fx;

    void Describe(Fields& fields) { SH_FIELDS(fields, Placement, Icon, Scale, Fx); }
};

/// A side button that offers an ad boost, and then shows how long the boost has left.
class MainWindowOffer : public BaseOffer, public IGameProgress {
public:
    using Pool = PoolOf<MainWindowOffer>;
    enum class OfferState { Pause, Showing, Opening };

    /// It has slid out, and may go back to its pool.
    Event<MainWindowOffer&> OnOfferHided;

    void Describe(Fields& fields) override;

    void SetConfig(Node& parent, AdPlacement placement);
    AdPlacement Placement() const { return _placement; }
    /// Starts the boost as if its ad had been watched.
    void SimulateClick();

    void SetBoostFree(bool free);
    void SetBoostNotFree();
    void OnShowingUpdate();
    void PauseProgress();
    void ResumeProgress();
    void ChangeColor(Color color);
    void OnWindowClosed() { Hide(); }

protected:
    void Construct() override;

private:
    void RestartShowTimer();
    void ShowLook();
    void ShowRunning(bool running);
    void StartAttention();
    void StopAttention();
    void OnPressedButton();
    void ShowAd();
    void OnAdCompleted(bool watched);
    void OnAdViewed();
    void OnBoostUpdate();
    void OnBoostParamsUpdate();
    void OnShowingComplete();
    void Hide();
    void DeSpawn();

    Ref<Image> _slider, _icon;
    Ref<Text> _state1Text;
    Ref<RectTransform> _window;
    Ref<Node> _state1Container, _state2Container, _adImage;
    std::vector<Ref<Image>> _subImages;
    std::vector<AdPlacementConfig> _offerConfigs;

    AdPlacement _placement{};
    const AdPlacementConfig* _config = nullptr;
    OfferState _state = OfferState::Pause;
    Ref<GameProgress> _showProgress;
    Ref<Boost> _boost;
    float _boostDuration = 0;
    Tween _pulse, _bounce;
    RewardedAd _ad{this};

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameResources> _resources{this};
    Inject<LevelSystem> _levels{this};
    Inject<BoostSystem> _boosts{this};
    Inject<WindowsSystem> _windows{this};
};

} // namespace sh
