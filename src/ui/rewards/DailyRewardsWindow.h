/*
 * Declares a window that holds neither the current day nor the received mark: Param reads both
 * from the game's params, and FindRow reads the reward from the balance. Open uses them to decide
 * and draw, GetReward to pay and mark.
 */
#pragma once

#include <vector>

#include "core/enums/GameParamType.h"
#include "core/windows/BaseWindow.h"

namespace sh {

class AdBaseButton;
class BaseButton;
class CheatsSystem;
class DailyRewardItem;
class GameBalanceConfigs;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameResources;
class GameSystem;
class Text;
class UIFactory;
struct DailyRewardConfig;

/// Pays the day's reward, or twice that for an ad. It stays closed when none is due.
class DailyRewardsWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;
    void UpdateLocalization() override;

private:
    GameParam& Param(GameParamType type) const;
    // Null when no balance row has that day, so callers test the result.
    const DailyRewardConfig* FindRow(int day) const;
    bool IsDue() const;
    void Redraw();
    void GetReward(int multiplier);

    Ref<BaseButton> _receiveButton;
    Ref<AdBaseButton> _buyButtonAds;
    std::vector<Ref<Text>> _weeks;
    // Collected from the child nodes in Init, unlike _weeks, which is listed in Describe.
    std::vector<Ref<DailyRewardItem>> _items;

    Inject<GameFlags> _flags{this};
    Inject<GameSystem> _game{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameResources> _resources{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<CheatsSystem> _cheats{this};
};

} // namespace sh
