/*
 * Keeps the helipad closed until the exit is earned, then turns the player's step onto it into a
 * change of level. SetConfig hooks the pad's triggers and waits for OnAllInited, which opens the
 * pad at once or waits for an area point to report. Opening sets _canMoveAway and raises
 * OnUnlockedNewZone. From then on a step onto the pad raises OnCopterCanArrive, which CopterView
 * answers with the landing and take-off, and its OnCopterFlew calls LoadNextLevel.
 */
#include "world/helicopter/CopterPointView.h"

#include "core/camera/GameCamera.h"
#include "core/guidance/PlayerArrow.h"
#include "core/guidance/TargetArrow.h"
#include "core/level/LevelSystem.h"
#include "core/loading/LoadingSystem.h"
#include "core/save/SaveSystem.h"
#include "core/state/GameSystem.h"
#include "core/widgets/UIFactory.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "world/areas/NewAreaPoint.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

constexpr std::string_view INTERACTIVE_TEXT = "Open All Points";
constexpr float PANEL_HEIGHT = 0.6f;
constexpr float UNLOCK_LOOK_TIME = 1.5f;
constexpr int PURCHASES_TO_OPEN = 44;

} // namespace

SH_COMPONENT(CopterPointView);

void CopterPointView::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _interactiveView, _cameraLookPoint, _copterStartMovingPoint, _activatePointType);
    fields.Require({"interactiveView", "cameraLookPoint", "copterStartMovingPoint", "unlockCameraPoint"});
}

void CopterPointView::SetConfig(const BasePointConfig& config) {
    _interactiveView->TriggerEnterAction.Add(this, &CopterPointView::OnInteractiveTriggerEnter);
    _interactiveView->TriggerExitAction.Add(this, &CopterPointView::OnInteractiveTriggerExit);
    BasePointView::SetConfig(config);
    OnCopterCanArrive.Add(this, &CopterPointView::LookToPoint);
    _levelSystem->OnAllInited.Add(this, &CopterPointView::OnAllInited);
}

void CopterPointView::OnClear() {
    _playerArrow->Hide(false);
    _targetArrow->Hide(false);
}

// Read live, so it turns false once LoadNextLevel has raised the level from 1 to 2. CopterView
// relies on that to tell an arrival from a take-off that was cut short.
bool CopterPointView::LevelHasExit() const {
    return _gameSystem->Level() == 1;
}

void CopterPointView::OnAllInited() {
    _levelSystem->OnAllInited.Remove(this, &CopterPointView::OnAllInited);
    const auto area =
        FirstOf(_points->GetPointsTypeOf<NewAreaPoint>(PointType::NewAreaPoint),
                [&](const NewAreaPoint* point) { return point->GetAreaPointType() == _activatePointType; });
    if (!area || !LevelHasExit())
        return;
    // An area that is already bought opens the pad without a camera move. Otherwise
    // ShowNextLevelPoint shows the pad and opens it when the area reports.
    if (area->IsBought())
        Open();
    else
        area->OnShowNewLevel.Add(this, &CopterPointView::ShowNextLevelPoint);
}

void CopterPointView::OnBoughtPoint(BasePointView& /*point*/) {
    // Equality makes the count act once: purchase 43 does nothing, 44 opens the exit, and 45
    // passes by.
    if (++_counter == PURCHASES_TO_OPEN)
        ShowNextLevelPoint();
}

void CopterPointView::ShowNextLevelPoint() {
    _gameCamera->TutorialMoveTo(*_unlockCameraPoint, UNLOCK_LOOK_TIME, false, false);
    Open();
}

void CopterPointView::Open() {
    _canMoveAway = true;
    OnUnlockedNewZone();
}

void CopterPointView::OnInteractiveTriggerEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    if (_canMoveAway)
        OnCopterCanArrive();
    else
        _uiFactory->OpenKeepPlayingPanel(_interactiveView->Position() + UP * PANEL_HEIGHT, INTERACTIVE_TEXT,
                                         ClosePanelAction);
}

void CopterPointView::OnInteractiveTriggerExit(Collider& other) {
    if (IsPlayer(other) && !_canMoveAway)
        ClosePanelAction();
}

void CopterPointView::LookToPoint() {
    // Boarding carries the player across the pad, which must not start it again.
    _interactiveView->DeactivateCollider();
    _gameCamera->MoveTo(*_cameraLookPoint);
}

void CopterPointView::LoadNextLevel() {
    // The loader reads the store, so the last seconds and the helicopter's flag must be in it.
    _saveSystem->Save();
    // The loader starts last, after the money, the expansions and the level number have been set
    // for the next level.
    _gameSystem->ClearSoft();
    _gameSystem->ResetBoughtExpands();
    _gameSystem->IncLevel();
    _loadingSystem->StartLoader(LoaderState::LevelLoading);
}

} // namespace sh
