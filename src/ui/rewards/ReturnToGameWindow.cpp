#include "ui/rewards/ReturnToGameWindow.h"

#include "core/SceneData.h"
#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/AdBaseButton.h"
#include "core/windows/CloseWindowButton.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "world/points/BasePointView.h"
#include "world/points/PointsFactory.h"

namespace sh {

SH_COMPONENT(ReturnToGameWindow);

namespace {

constexpr int AD_MULTIPLIER = 2;

std::string IncomeText(int amount) {
    return fmt::format("+{} <sprite name=Soft>", amount);
}

} // namespace

void ReturnToGameWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _incomeText, _buyButtonAds);
}

void ReturnToGameWindow::Init() {
    BaseWindow::Init();
    _buyButtonAds->SetRewardCallback({this, &ReturnToGameWindow::OnAdWatched});
}

void ReturnToGameWindow::Open(const Arguments& list) {
    const BalanceConfig& balance = _balance->DefaultBalance();
    const float minutes = _sceneData->CalculateOfflineMinutes();
    _returnSoftValue = ClampToInt(minutes * balance.OfflineValue * std::max(CountBoughtAreas(), 1));
    if (minutes <= 0 || !_flags->Has(GameFlag::TutorialSaveStep1) || _returnSoftValue < balance.MinOfflineValue)
        return Close();

    _incomeText->SetText(IncomeText(_returnSoftValue));
    _buyButtonAds->SetText(IncomeText(_returnSoftValue * AD_MULTIPLIER));
    BaseWindow::Open(list);
}

int ReturnToGameWindow::CountBoughtAreas() const {
    return CountIf(_points->GetPoints(), [](const BasePointView* point) {
        return (point->Type() == PointType::NewArea || point->Type() == PointType::NewAreaPoint) && point->IsBought();
    });
}

void ReturnToGameWindow::OnAdWatched() {
    Claim(AD_MULTIPLIER, SoftReceivedPlace::return_to_game_window);
    Close();
}

// Paid on any close, not only from the close button: a tutorial step resumed at the start (the cashier's pad, for one)
// swings the camera a moment after the window opens, and the camera clears the windows. Paid from the button alone, the
// income of the whole absence would be lost before the player could take it.
void ReturnToGameWindow::InternalClose() {
    Claim(1, SoftReceivedPlace::none);
    BaseWindow::InternalClose();
}

// The time away is already used up, so the money is saved at once.
void ReturnToGameWindow::Claim(int multiplier, SoftReceivedPlace place) {
    if (TryClaim())
        _game->ClaimReward(GameParamType::Soft, ClampToInt(static_cast<double>(_returnSoftValue) * multiplier), 0,
                           place);
}

} // namespace sh
