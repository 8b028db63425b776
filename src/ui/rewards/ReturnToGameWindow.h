#pragma once

#include "core/enums/SoftReceivedPlace.h"
#include "core/windows/BaseWindow.h"

namespace sh {

class AdBaseButton;
class BaseButton;
class GameBalanceConfigs;
class GameFlags;
class GameSystem;
class PointsFactory;
class Text;

/// Pays what the station earned while the player was away: twice for an ad, and once however else it is closed.
/// It does not open for a small amount.
class ReturnToGameWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;
    void InternalClose() override;

private:
    int CountBoughtAreas() const;
    void OnAdWatched();
    void Claim(int multiplier, SoftReceivedPlace place);

    Ref<Text> _incomeText;
    Ref<AdBaseButton> _buyButtonAds;
    int _returnSoftValue = 0;

    Inject<GameFlags> _flags{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameSystem> _game{this};
    Inject<PointsFactory> _points{this};
};

} // namespace sh
