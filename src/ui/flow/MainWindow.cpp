/*
 * Shows the soft and hard currency and the level number, and starts the level when play is
 * pressed. Open subscribes to the three game params and Close unsubscribes, so the texts follow
 * changes just while the window is open.
 */
#include "ui/flow/MainWindow.h"

#include "core/level/LevelSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/state/GameSystem.h"
#include "core/tools/PrettyPrint.h"
#include "core/windows/BaseButton.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(MainWindow);

void MainWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _softText, _hardText, _levelText, _playButton);
}

void MainWindow::Init() {
    _playButton->SetCallback({this, &MainWindow::OnPressedPlay});
    BaseWindow::Init();
}

GameParam& MainWindow::Param(GameParamType type) const {
    return *_params->GetParam(&*_game, type);
}

void MainWindow::Open(const Arguments& list) {
    Param(GameParamType::Soft).UpdatedEvent.Add(this, &MainWindow::UpdateCurrency);
    Param(GameParamType::Hard).UpdatedEvent.Add(this, &MainWindow::UpdateCurrency);
    Param(GameParamType::Level).UpdatedEvent.Add(this, &MainWindow::UpdateLevelText);
    // The events tell of later changes, so the present values are written once by hand.
    UpdateCurrency();
    UpdateLevelText();
    BaseWindow::Open(list);
}

void MainWindow::Close() {
    // Mirrors the three subscriptions in Open. One left behind would run its handler twice after
    // the next opening.
    for (const GameParamType type : {GameParamType::Soft, GameParamType::Hard, GameParamType::Level})
        Param(type).UpdatedEvent.RemoveAll(this);
    BaseClose();
}

void MainWindow::UpdateCurrency() {
    _softText->SetText(PrettyPrint::ToFormattedString(Param(GameParamType::Soft).Value));
    _hardText->SetText(fmt::format("{}", Param(GameParamType::Hard).Value));
}

void MainWindow::UpdateLevelText() {
    _levelText->SetText(fmt::format("等级 {}", Param(GameParamType::Level).Value));
}

void MainWindow::OnPressedPlay() {
    // Closing first drops the subscriptions before the level starts.
    Close();
    _levels->PlayLevel();
}

} // namespace sh
