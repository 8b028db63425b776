/*
 * Shows a timed bonus and passes the player's answer to the callbacks in RewardAnimalWindowData.
 * Open stores the data and fills the texts; the two buttons and Close then go through Choose,
 * where TryClaim must agree before a callback runs. Close also handles a window that is still
 * queued, whose callback has to be taken from the open params.
 */
#include "ui/rewards/RewardAnimalWindow.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "ui/rewards/GrowIn.h"

namespace sh {

SH_COMPONENT(RewardAnimalWindow);

void RewardAnimalWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _subTitle, _timeText, _getButton, _adButton, _timerObject);
}

void RewardAnimalWindow::Init() {
    _getButton->SetCallback({this, &RewardAnimalWindow::Reject});
    _adButton->SetCallback({this, &RewardAnimalWindow::GetAdReward});
    BaseWindow::Init();
}

void RewardAnimalWindow::Open(const Arguments& list) {
    if (!list.Is<RewardAnimalWindowData>(0))
        return Close();
    _data = list.Get<RewardAnimalWindowData>(0);
    UpdateInfo();
    BaseWindow::Open(list);
}

void RewardAnimalWindow::UpdateInfo() {
    const RewardAnimalConfig& config = _balance->DefaultBalance().RewardAnimalConfig;
    _subTitle->SetText(fmt::format("增益<br>收入: <color=#A0FF3B>{}%</color><br>速度: <color=#A0FF3B>{}%</color>",
                                   config.IncomePercentIncrease, config.SpeedUpPercentIncrease));
    // Whole minutes: 90 seconds shows 1 min.
    _timeText->SetText(fmt::format("{} min.", _data.DurationSeconds / 60));
    _timerObject->Activate();
    GrowIn(_getButton->GetNode(), config.NoThanksTime);
}

void RewardAnimalWindow::Close() {
    // Closed while it still waits in the queue, it has not taken its data yet.
    if (const auto waiting = OpenParams().TryGet<RewardAnimalWindowData>(0); waiting && IsClosed()) {
        // Cleared before the callback runs, so that a Close made from within it does not find the
        // data and call it again.
        SetOpenParams({});
        waiting->RejectCallback();
    }
    Reject();
}

void RewardAnimalWindow::Choose(const Action& callback) {
    if (TryClaim())
        callback();
    // BaseClose and not Close, which calls Reject and would come back here without end.
    BaseClose();
}

} // namespace sh
