/*
 * Declares the HUD view of a single offer: a button, a bar, an icon and a text, driven by a
 * GameProgress. It reports the end of its time through OnOfferHided and leaves its removal to the
 * listener.
 */
#pragma once

#include "core/Interfaces.h"
#include "core/windows/BaseUIView.h"
#include "engine/scene/Pool.h"

namespace sh {

class BaseButton;
class GameProgress;
class GameProgressFactory;
class GameResources;
class Image;
class LevelSystem;
class Text;
class WindowsSystem;
struct RewardOfferConfig;

/// An offer that waits at the side of the HUD until its bar is empty. A tap opens its window again.
class RewardOfferUI : public BaseUIView, public IGameProgress {
public:
    using Pool = PoolOf<RewardOfferUI>;

    /// Its time is over.
    Event<RewardOfferUI&> OnOfferHided;

    void Describe(Fields& fields) override;
    void Rebuild(Node& parent, const RewardOfferConfig& config, bool isExpand);

    // Valid only after Rebuild; before that the pointer is null.
    const RewardOfferConfig& Config() const { return *_config; }
    bool IsExpandArea() const { return _isExpandArea; }

    void OnPressedButton();
    void Hide();
    void PauseProgress();
    void ResumeProgress();
    bool IsPlaying() const;

protected:
    void Construct() override;

private:
    void RestartTimer();
    void PlayEntrance();
    void OnShowingUpdate();
    void OnShowingComplete();

    Ref<BaseButton> _button;
    Ref<Image> _slider;
    Ref<Image> _icon;
    Ref<Text> _description;
    Ref<sh::RectTransform> _animContainer;

    Inject<GameProgressFactory> _progresses{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameResources> _resources{this};
    Inject<LevelSystem> _levelSystem{this};

    // Not owned: points at the row given to Rebuild, which must outlive its use here.
    const RewardOfferConfig* _config = nullptr;
    // Replaced at each Rebuild, empty until the first.
    Ref<GameProgress> _showProgress;
    bool _isExpandArea = false;
};

} // namespace sh
