#pragma once

#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class GameBalanceConfigs;
class Text;

struct RewardAnimalWindowData {
    int DurationSeconds = 0;
    Action RejectCallback;
    Action GetAdRewardCallback;
};

/// Offers the reward animal's bonus. Leaving it by anything but the ad button declines the animal.
class RewardAnimalWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;
    void Close() override;

    void Reject() { Choose(_data.RejectCallback); }
    void GetAdReward() { Choose(_data.GetAdRewardCallback); }

private:
    void UpdateInfo();
    void Choose(const Action& callback);

    Ref<Text> _subTitle, _timeText;
    Ref<BaseButton> _getButton, _adButton;
    /// How long the bonus lasts.
    Ref<Node> _timerObject;
    RewardAnimalWindowData _data;

    Inject<GameBalanceConfigs> _balance{this};
};

} // namespace sh
