/*
 * Shows the reward handed to Open and, on a press of play, pays it, raises the level, closes and
 * loads the next level.
 */
#include "ui/flow/VictoryWindow.h"

#include "core/level/LevelSystem.h"
#include "core/state/GameSystem.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(VictoryWindow);

void VictoryWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _rewardText, _playButton);
}

void VictoryWindow::Init() {
    _playButton->SetCallback({this, &VictoryWindow::OnPressedPlay});
    BaseWindow::Init();
}

void VictoryWindow::Open(const Arguments& list) {
    // With no int in first place the reward is 0, shown as "+0".
    _soft = list.TryGet<int>(0).value_or(0);
    _rewardText->SetText(fmt::format("+{}", _soft));
    BaseWindow::Open(list);
}

void VictoryWindow::OnPressedPlay() {
    // A refused claim stops here, before anything is paid.
    if (!TryClaim())
        return;
    _game->AddCurrency(GameParamType::Soft, _soft, SoftReceivedPlace::none);
    // Raised before LoadNextLevel is called below.
    _game->IncLevel();
    Close();
    _levels->LoadNextLevel();
}

} // namespace sh
