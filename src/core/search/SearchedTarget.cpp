/*
 * Lets a level marker draw the player's attention to itself with the camera and two arrows, one
 * shown through _targetArrow and one through _playerArrow. The arrows stay up after ShowArrows and
 * TutorialShow, while ShowWithArrows and EnableWithArrows also schedule hiding them. Its key is
 * what the search system matches against.
 */
#include "core/search/SearchedTarget.h"

#include "core/camera/GameCamera.h"
#include "core/guidance/TargetArrow.h"
#include "core/search/ObjectLevelSearchSystem.h"
#include "core/state/AppEventProvider.h"
#include "core/timing/InvokeSystem.h"
#include "engine/assets/Fields.h"

namespace sh {

SH_COMPONENT(SearchedTarget);

namespace {

constexpr float ARROWS_TIME = 30;

} // namespace

void TargetConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, PartTarget, TypeTarget, TargetID);
}

void SearchedTarget::Describe(Fields& fields) {
    SH_FIELDS(fields, _targetConfig, _offset, _cameraPoint);
}

void SearchedTarget::SetConfig(PartTarget partTarget, TypeTarget typeTarget, int targetID) {
    _targetConfig = {partTarget, typeTarget, targetID};
}

void SearchedTarget::ShowPoint() {
    // Without a separate camera point, the camera goes to the marker itself.
    _gameCamera->MoveCameraToTarget(_cameraPoint ? *_cameraPoint : GetNode());
}

void SearchedTarget::ShowTargetArrow() {
    _targetArrow->Show(GetNode(), _offset);
}

void SearchedTarget::ShowArrows() {
    ShowTargetArrow();
    _playerArrow->Show(GetNode(), _offset);
    SetArrowOwner();
}

void SearchedTarget::TutorialShow() {
    ShowPoint();
    ShowArrows();
}

void SearchedTarget::ShowWithArrows() {
    // Drops hides still pending from an earlier call. Shown at 0 and again at 20, the arrows would
    // otherwise vanish at 30; this way they stay until 50.
    InvokeSystem::CancelInvoke({this, &SearchedTarget::HidePlayerArrow});
    InvokeSystem::CancelInvoke({this, &SearchedTarget::HideTargetArrow});
    ShowTargetArrow();
    _playerArrow->Show(GetNode(), _offset);
    InvokeDisableArrowsDelay();
    SetArrowOwner();
}

void SearchedTarget::EnableWithArrows() {
    Enable();
    ShowWithArrows();
    _appEventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::EnablePoint);
}

void SearchedTarget::InvokeDisableArrowsDelay() {
    // These must name the same object and methods as the cancels in ShowWithArrows, or the pending
    // hides would not be found.
    InvokeSystem::StartInvoke({this, &SearchedTarget::HidePlayerArrow}, ARROWS_TIME);
    InvokeSystem::StartInvoke({this, &SearchedTarget::HideTargetArrow}, ARROWS_TIME);
}

void SearchedTarget::HidePlayerArrow() {
    _playerArrow->Hide(false);
}

void SearchedTarget::HideTargetArrow() {
    _targetArrow->Hide(false);
}

void SearchedTarget::SetArrowOwner() {
    _playerArrow->SetArrowOwner(GetNode().GetComponent<IArrowOwner>());
}

void SearchedTarget::AddTarget(SearchedTarget& target) {
    _searchSystem->AddTarget(target);
}

} // namespace sh
