/*
 * Opens the upgrade window after the player has stood on the pad for a set time. Entering shows a
 * bar and plays a one-shot timer, whose completion opens the window; leaving resets the timer and
 * closes the window. The purchase event is listened to only between entering and leaving, and a
 * purchase spawns staff at this pad.
 */
#include "world/staff/UpgradePolicePointView.h"

#include "core/camera/CameraLook.h"
#include "core/guidance/PlayerArrow.h"
#include "core/guidance/TargetArrow.h"
#include "core/params/GameParamFactory.h"
#include "core/timing/GameProgressFactory.h"
#include "core/widgets/ProgressBarView.h"
#include "core/widgets/UIFactory.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/UnitFactory.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"

namespace sh {

SH_COMPONENT(UpgradePolicePointView);

void UpgradePolicePointView::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _interactiveView, _aiPolicemanShow, _roomId, _pbOffset, _barScale, _borderSize, _cameraLook);
    fields.Require({"interactiveView"});
}

void UpgradePolicePointView::SetConfig(const BasePointConfig& config) {
    BasePointView::SetConfig(config);
    const PointLevelConfig* row = FindLevelRow(*_config, _level);
    // Without a row for its level the pad is never hooked, so the handlers below can count on the
    // timer being there.
    if (!row)
        return;
    CreateLevelParams(*row);
    _config = &config;
    _interactiveView->TriggerEnterAction.Add(this, &UpgradePolicePointView::OnPadEnter);
    _interactiveView->TriggerExitAction.Add(this, &UpgradePolicePointView::OnPadExit);
    const float waitTime = _params->GetParamValue(this, GameParamType::Timer);
    _progressOpen = _progresses->CreateProgress(this, GameParamType::Timer, waitTime, false)->Pause();
    _progressOpen->CompletedEvent.Add(this, &UpgradePolicePointView::OpenWindow);
    // May be empty, which is why each later use checks it.
    _upgradePoliceWindow = _windows->GetWindow<UpgradePoliceWindow>();
}

void UpgradePolicePointView::OnPadEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    // The guidance arrows are put away while the player stands here, and OnPadExit brings back
    // their last target.
    if (_playerArrow->State() == ArrowState::Show) {
        _playerArrow->Hide(false);
        _targetArrow->Hide(false);
    }
    // Hooked for the length of the visit only. The window is looked up by type, so another pad can
    // hold the same one, and a purchase must spawn staff just where the player stands.
    if (_upgradePoliceWindow)
        _upgradePoliceWindow->PressedBuyButton.Add(this, &UpgradePolicePointView::OnPressedBuyButton);
    ShowBar();
    _progressOpen->Play();
    _itemsFactory->Vibrate();
}

void UpgradePolicePointView::OnPadExit(Collider& other) {
    if (!IsPlayer(other))
        return;
    // An arrow that has been shown again in the meantime is left alone.
    if (_playerArrow->State() != ArrowState::Show) {
        _playerArrow->ShowLastTarget();
        _targetArrow->ShowLastTarget();
    }
    StopWaiting();
    if (!_upgradePoliceWindow)
        return;
    if (_upgradePoliceWindow->IsOpened())
        _upgradePoliceWindow->Close();
    _upgradePoliceWindow->PressedBuyButton.RemoveAll(this);
}

void UpgradePolicePointView::ShowBar() {
    // Made on the first visit and reused after that, since StopWaiting merely hides it.
    if (!_progressBar)
        _progressBar = _uiFactory->SpawnProgressBar(Position(), *_progressOpen, true);
    _progressBar->ChangeProgress(*_progressOpen, true);
    _progressBar->SetPosition(Position() + _pbOffset);
    _progressBar->EnableText(false);
    _progressBar->SetHorizontalRotation();
    _progressBar->SetTransparentBackground();
    _progressBar->SetBorder(_borderSize);
    _progressBar->SetColor();
    _progressBar->SetBarScale(_barScale);
    _progressBar->SetActive(true);
}

void UpgradePolicePointView::StopWaiting() {
    // Without the reset, short visits would add up: with a wait of 2, leaving at 1.5 would open
    // the window after another 0.5 next time.
    _progressOpen->Reset()->Pause();
    if (_progressBar)
        _progressBar->SetActive(false);
}

void UpgradePolicePointView::OpenWindow() {
    if (!_upgradePoliceWindow)
        return;
    // Set before the window opens, so that it is in place while the window builds its content.
    _upgradePoliceWindow->PolicemanShow = _aiPolicemanShow;
    _windows->OpenWindow<UpgradePoliceWindow>(Arguments{_roomId});
    StopWaiting();
}

void UpgradePolicePointView::OnPressedBuyButton() {
    _unitFactory->SpawnPolice(GetNode());
}

void UpgradePolicePointView::CameraLook() {
    if (_cameraLook)
        _cameraLook->Launch();
}

} // namespace sh
