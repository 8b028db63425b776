#pragma once

#include <string>

#include "core/enums/AdPlacement.h"
#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class GameBalanceConfigs;
class GameFlags;
class GameResources;
class Image;
class Text;

struct RewardWindowData {
    /// Chooses the texts.
    AdPlacement Placement{};
    std::string Title;
    /// Replaces the placement's own, unless empty.
    std::string SubTitle;
    int BaseReward = 0;
    int AdReward = 0;
    int DurationSeconds = 0;
    std::string IconName;
    Action GetRewardCallback;
    Action GetAdRewardCallback;
    /// No close button: one of the two buttons must be chosen.
    bool LockClose = false;
    bool GoldCase = false;
};

/// The pop-up for a reward that costs an ad. It pays nothing and shows no ad itself: the RewardWindowData that it is
/// opened with says what its two buttons do.
class RewardWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;

    void Reset();
    void GetReward() { Choose(_data.GetRewardCallback); }
    void GetAdReward() { Choose(_data.GetAdRewardCallback); }

    void HideGetButton();
    void ShowGetButton();
    void HideAdButton();
    void ShowAdButton();
    Ref<BaseButton> GetButton() const { return _getButton; }
    Ref<BaseButton> AdButton() const { return _adButton; }
    Ref<BaseButton> GetTutorialButton() const { return _adButton; }

private:
    struct Wording {
        std::string Title, SubTitle, AdButton, GetButton;
        /// Empty hides the duration.
        std::string Time;
    };

    Wording ChooseWording() const;
    void UpdateInfo();
    void Choose(const Action& callback);

    Ref<Text> _title, _subTitle, _timeText;
    Ref<BaseButton> _getButton, _adButton;
    Ref<Image> _icon;
    Ref<Node> _timerObject;
    /// Of the ad button, when it plays an ad and when the reward is a gift.
    Color _adColor, _freeColor;
    RewardWindowData _data;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameResources> _resources{this};
    Inject<GameFlags> _flags{this};
};

} // namespace sh
