/*
 * Runs a cell from purchase to occupancy, and the calming of one angry prisoner at a time.
 * SetConfig gathers the seats and wires the calming pad; a purchase then opens the entry and
 * announces the free places. Prisoners come in from the player or from an officer, and both routes
 * test room and skin for each unit and finish with CheckFull. Calming is a chain: stepping on the
 * pad grants one hit, the player's stop spends it, and a timer puts the weapon away. _currentUnit
 * must be set from outside before any of this has a prisoner to act on.
 */
#include "world/cells/BasePrisonCell.h"

#include "core/camera/CameraLook.h"
#include "core/guidance/TargetArrow.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/timing/GameProgressFactory.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/areas/NewAreaPoint.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"

namespace sh {

SH_COMPONENT(CellType1);
SH_COMPONENT(CellType2);

namespace {

constexpr int DEFAULT_CAPACITY = 5;
constexpr float HIT_TIME = 1.5f;
constexpr float HAND_HITTING = 2;

// The blue cell that the tutorial's task asks for.
constexpr int TUTORIAL_CELL_ID = 11;
constexpr int TUTORIAL_CELL_ROOM = 1;

// The icon and the circle are not among the required fields, so a cell may lack either; the null
// test sits here once for all four switches.
void Switch(const Ref<Node>& optional, bool active) {
    if (optional)
        optional->SetActive(active);
}

} // namespace

void BasePrisonCell::Describe(Fields& fields) {
    HoldingPoint::Describe(fields);
    SH_FIELDS(fields, IsExpandArea, _aiPoint, _unitSkins, _aggressivePoint, _aggressiveInteractive, _icon, _circle,
              _cameraLook, _cashierPointId);
    fields.Require({"aiPoint", "unitSkins"});
}

void BasePrisonCell::SetConfig(const BasePointConfig& config) {
    // Filled before SetUpPlaces, which takes this list; the free-seat and fill-progress getters
    // read it too.
    _seatView = GetNode().GetComponentsInChildren<PrisonerSeatView>();
    HoldingPoint::SetConfig(config);
    SetUpPlaces(_seatView, config, DEFAULT_CAPACITY);
    SetUpCalming();
    _interactiveView->SetActive(true);
    HideNextPoints();
    if (IsEnableOnStart) {
        StartBought();
        // There is no buyer to let out here, so the walls go up at once, whereas CompleteBuy
        // delays them for a player.
        EnableBlockCollider(true);
        RetirePad();
        OpenEntry();
        ShowAssets();
    }
    EnableIcon();
    DisableCircle();
}

void BasePrisonCell::SetUpCalming() {
    // The timer waits paused until StartHitAnim plays it. On completion StopHitAnim rewinds and
    // pauses it, so the same object serves the next hit.
    _animProgress = _progresses->CreateProgress(this, GameParamType::Timer, HIT_TIME, true)->Pause();
    _animProgress->CompletedEvent.Add(this, &BasePrisonCell::StopHitAnim);
    if (!_aggressiveInteractive)
        return;
    _aggressiveInteractive->TriggerEnterAction.Add(this, &BasePrisonCell::OnAggressiveTriggerEnter);
    _aggressiveInteractive->TriggerExitAction.Add(this, &BasePrisonCell::OnAggressiveTriggerExit);
}

void BasePrisonCell::CompleteBuy(bool byPlayer) {
    HoldingPoint::CompleteBuy(byPlayer);
    FinishPurchase(byPlayer);
    if (byPlayer && IsExpandArea)
        MarkExpansionOpened();
    // The buyer may be standing inside, so the walls wait until he is at the door.
    EnableBlockCollider(!byPlayer);
    OpenEntry();
    ShowNextPoints();
    if (Type() == PointType::CellType2)
        _flags->Set(GameFlag::AllPrisonersUnlocked);
    if (!_flags->Has(GameFlag::TutorialPaused) || !_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuyCell);
    RaiseFree();
    if (ID() == TUTORIAL_CELL_ID && RoomId == TUTORIAL_CELL_ROOM)
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TapBlueCellButtonQuestOrBuy);
}

void BasePrisonCell::MarkExpansionOpened() {
    const auto isCourt = [](const Ref<NewAreaPoint>& area) {
        return area->GetAreaPointType() == AreaPointType::JudicialRoom;
    };
    if (AnyOf(_points->GetPointsTypeOf<NewAreaPoint>(PointType::NewArea), isCourt))
        _flags->Set(GameFlag::Room3Opened);
}

bool BasePrisonCell::TakeFromPlayer() {
    return TryPutCriminal(*_playerView);
}

bool BasePrisonCell::OnUnitLeftEntry(Collider& unit) {
    if (const auto prisoner = unit.GetNode().GetComponent<AIUnit>())
        prisoner->OffCollider();
    return true;
}

// Room and skin are tested before RemoveUnitFromOwner because that call is the one with an effect:
// a unit turned down by either test is left alone. A refusal does not end the loop, so a later
// follower with an accepted skin still gets its turn. The removal is asked for by skin, not by
// unit.
bool BasePrisonCell::TryPutCriminal(IUnitOwner& owner) {
    const auto followers = _units->GetAllUnitsFromPlayer();
    if (followers.empty())
        return false;
    bool taken = false;
    for (const auto& unit : followers) {
        if (HaveEmptyPlace() && Accepts(unit->Skin()) && _units->RemoveUnitFromOwner(*this, unit->Skin(), owner)) {
            ReportPut();
            taken = true;
        }
    }
    CheckFull();
    return taken;
}

std::vector<Ref<AIUnit>> BasePrisonCell::TryPutCriminalFromPolice(IUnitOwner& owner) {
    std::vector<Ref<AIUnit>> taken;
    for (const auto& unit : _units->GetAllUnitsByOwner(owner)) {
        if (HaveEmptyPlace() && Accepts(unit->Skin())) {
            taken.push_back(unit);
            // Sends this very unit, not one matched by skin, so the returned list names exactly
            // the units told to move.
            unit->MoveToCell(*this);
            ReportPut();
        }
    }
    CheckFull();
    return taken;
}

void BasePrisonCell::ReportPut() {
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::PutPrisoner, Arguments{1});
}

Ref<Node> BasePrisonCell::GetAggressiveInteractivePoint() const {
    // The fallback is a required field, so a cell without a calming pad still gives wardens a
    // place to go.
    return _aggressiveInteractive ? Ref<Node>(&_aggressiveInteractive->GetNode()) : _aiPoint;
}

void BasePrisonCell::StartAggressiveEvent() {
    EnableCircle();
    AggressiveEventStart(*this);
}

// Ends the display and tells the listeners, but does not release the prisoner; CalmPrisoner does
// that and in turn raises no stop event itself.
void BasePrisonCell::StopAggressiveEvent() {
    DisableCircle();
    AggressiveEventStop(*this);
}

void BasePrisonCell::CalmPrisoner() {
    if (!_currentUnit)
        return;
    _currentUnit->BackToCell();
    // Cleared so that a second call returns early: one prisoner is sent back and reported once,
    // whoever calms him.
    _currentUnit = nullptr;
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::AppeasedPrisoner);
}

void BasePrisonCell::OnAggressiveTriggerEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    _canHit = true;
    // The hit waits for the player to stop, so walking straight across the pad strikes nobody: the
    // exit handler removes the listener again.
    if (_currentUnit && _currentUnit->EmojiState() == EmotionState::Angry)
        _playerView->OnPlayerStop.Add(this, &BasePrisonCell::StartHitAnim);
}

void BasePrisonCell::OnAggressiveTriggerExit(Collider& other) {
    if (!IsPlayer(other))
        return;
    _canHit = false;
    _playerView->OnPlayerStop.Remove(this, &BasePrisonCell::StartHitAnim);
    StopHitAnim();
}

void BasePrisonCell::StartHitAnim() {
    // Reads the right to hit and spends it in one step. The listener stays attached until the
    // player leaves, so he may stop twice on the pad: the first stop reads true and hits, the
    // second reads false and returns.
    if (!std::exchange(_canHit, false))
        return;
    _animProgress->Play();
    _playerView->ChangeAnimatorFloat(AnimationFloat::Hand, HAND_HITTING);
    _playerView->EnableWeapon(true);
    // The prisoner is calmed as the swing starts, not when it ends, so stepping off early cuts the
    // animation short without undoing the result.
    CalmPrisoner();
    if (!_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::AppeasedPrisoner);
}

void BasePrisonCell::StopHitAnim() {
    _playerView->ChangeAnimatorFloat(AnimationFloat::Hand, 0);
    _playerView->EnableWeapon(false);
    _animProgress->Reset()->Pause();
}

void BasePrisonCell::EnableIcon() {
    Switch(_icon, true);
}

void BasePrisonCell::DisableIcon() {
    Switch(_icon, false);
}

void BasePrisonCell::EnableCircle() {
    Switch(_circle, true);
}

void BasePrisonCell::DisableCircle() {
    Switch(_circle, false);
}

void BasePrisonCell::CameraLook() {
    if (_cameraLook)
        _cameraLook->Launch();
}

void BasePrisonCell::HideArrow() {
    _targetArrow->Hide(false);
    _targetArrow->Clear();
}

} // namespace sh
