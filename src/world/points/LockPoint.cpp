/*
 * Shows the needed rank in a panel above a locked pad while the player stands there. It subscribes
 * to its own trigger events, opens the panel on entry and closes it on exit or when the pad is
 * disabled.
 */
#include "world/points/LockPoint.h"

#include "core/widgets/UIFactory.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

constexpr float PANEL_HEIGHT = 0.6f;

} // namespace

SH_COMPONENT(LockPoint);

void LockPoint::Construct() {
    InteractiveView::Construct();
    TriggerEnterAction.Add(this, &LockPoint::OnEnter);
    TriggerExitAction.Add(this, &LockPoint::OnExit);
}

void LockPoint::OnDisable() {
    InteractiveView::OnDisable();
    // The lock may open under the player, and then never sees him leave.
    ClosePanel();
}

void LockPoint::OnEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    _playerView->SetIsPlayerEnterFlag(true);
    _uiFactory->OpenKeepPlayingPanel(Position() + UP * PANEL_HEIGHT, _needLevel, ClosePanelAction);
}

void LockPoint::OnExit(Collider& other) {
    if (!IsPlayer(other))
        return;
    _playerView->SetIsPlayerEnterFlag(false);
    ClosePanel();
}

void LockPoint::ClosePanel() {
    // The member is emptied before the call, so a second close cannot run the same action again.
    std::exchange(ClosePanelAction, nullptr)();
}

} // namespace sh
