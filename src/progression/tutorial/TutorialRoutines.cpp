// The shows that the steps start, at once or after a delay.
#include "core/balance/TutorialConfig.h"
#include "core/camera/CameraLook.h"
#include "core/camera/GameCamera.h"
#include "core/guidance/PlayerArrow.h"
#include "core/guidance/TargetArrow.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/search/SearchedTarget.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/BaseWindow.h"
#include "progression/tutorial/CustomTutorialTarget.h"
#include "progression/tutorial/TutorialArrow.h"
#include "progression/tutorial/TutorialSystem.h"
#include "services/boosts/Boost.h"
#include "services/boosts/BoostSystem.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/UnitFactory.h"
#include "units/buses/BusSystem.h"
#include "units/buses/PrisonerBus.h"
#include "units/clients/AIUnit.h"
#include "world/areas/NewAreaPoint.h"
#include "world/cells/BasePrisonCell.h"
#include "world/dogs/DogSpawnPoint.h"
#include "world/items/BaseGeneratorView.h"
#include "world/player/PlayerInputSystem.h"
#include "world/spawners/VIPPrisonerSpawnPoint.h"
#include "world/staff/UpgradePolicePointView.h"

namespace sh {

namespace {

// How long the camera moves to the Entry, Entry2 and DogEntry markers take. The looks that go
// through CameraLook do not use it.
constexpr float LOOK_TIME = 1.5f;
/// The camera stands this far behind the dog room's entry when it shows the first dog.
const Vec3 DOG_ENTRY_LOOK_OFFSET{0, 0, -2};
// Counted from the boost's finished event, not from the moment the finger appears, so a longer
// boost keeps the finger up for longer.
constexpr float FINGER_AFTER_BOOST = 5;
// ShowExpandRoom hands this to StartInvoke as the delay before HideArrow. The other shows start no
// such timer, and their arrows stay until something else hides them.
constexpr float EXPANSION_ARROW_TIME = 2;

// Takes the first CameraLook found on the node or beneath it. A node without one is passed over
// silently, so the caller's arrows and tips still come even when the camera does not move.
void LaunchLookBelow(const Node& node) {
    if (const Ref<CameraLook> look = node.GetComponentInChildren<CameraLook>())
        look->Launch();
}

} // namespace

// Input goes off before the camera starts, and also when the level has no Entry marker. Nothing
// here turns it on again, so whoever schedules this show must see to that.
void TutorialSystem::ShowEntryDelay() {
    _playerInput->InputOff();
    if (const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::Entry))
        _gameCamera->TutorialMoveTo(marker->GetNode(), LOOK_TIME, false, false);
}

void TutorialSystem::ShowUnitDelay() {
    // Drops whatever call of this same method is still pending, so that the show is not started a
    // second time by it.
    InvokeSystem::CancelInvoke({this, &TutorialSystem::ShowUnitDelay});
    const auto& units = _units->GetAllUnit();
    // Calling front() on an empty list is undefined, so this return must stay ahead of it. The
    // pending call is already cancelled by now, which means that an empty list ends the show
    // without another try from here.
    if (units.empty())
        return;
    if (const Ref<SearchedTarget> target = units.front()->GetNode().GetComponent<SearchedTarget>())
        target->ShowWithArrows();
}

void TutorialSystem::FindAggressiveDelay() {
    // The unit is whichever one was stored last, for instance by ShowVipPrisoner. The call may
    // come after a delay, when there is no such unit any more.
    if (!_currentUnit)
        return;
    // A unit may have no cell yet, so the cell is tested before the cast. A cell of another kind
    // than CellType1 fails the cast and gets no camera look.
    if (const Ref<BasePrisonCell> cell = _currentUnit->CurrentCell(); cell && cell.As<CellType1>())
        cell->CameraLook();
}

void TutorialSystem::ShowVipPrisoner(const TutorialConfig& row) {
    const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::VipSpawnPoint);
    // Without the marker the whole show is dropped, tip included. ShowPlayerUpgradePoint differs
    // here: it opens its tip either way.
    if (!marker)
        return;
    // The spawn point is looked for on the marker's node and then upwards, so the marker has to
    // sit on it or below it. The spawned unit replaces _currentUnit, which FindAggressiveDelay
    // reads later.
    if (const Ref<VIPPrisonerSpawnPoint> spawnPoint = marker->GetNode().GetComponentInParent<VIPPrisonerSpawnPoint>()) {
        _currentUnit = spawnPoint->SpawnForTutorial();
        spawnPoint->CameraLook();
    }
    // Outside the branch above: a marker with no spawn point over it still gets its arrows and the
    // tip, just no prisoner.
    _targetArrow->Show(marker->GetNode(), marker->Offset());
    _playerArrow->Show(marker->GetNode(), marker->Offset());
    OpenTip(row.StepActionParam2);
}

void TutorialSystem::ShowConvicted(const TutorialConfig&) {
    if (const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::Entry2))
        _gameCamera->TutorialMoveTo(marker->GetNode(), LOOK_TIME, false, false);
}

void TutorialSystem::ShowFirstDog() {
    // Passes a position instead of the node, because the offset has to be added to it. A marker at
    // z = 10 sends the camera to z = 8, with x and y unchanged.
    if (const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::DogEntry))
        _gameCamera->TutorialMoveTo(marker->Position() + DOG_ENTRY_LOOK_OFFSET, LOOK_TIME, false);
}

void TutorialSystem::ShowPlayerUpgradePoint(const TutorialConfig& row) {
    if (const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::UpgradePlayerPoint)) {
        // Marker also returns hidden markers, so the pad is switched on before the camera and the
        // arrows are sent to it.
        marker->SetActive(true);
        if (const auto point = marker->GetNode().GetComponentInParent<UpgradePolicePointView>())
            point->CameraLook();
        _targetArrow->Show(marker->GetNode(), marker->Offset());
        _playerArrow->Show(marker->GetNode(), marker->Offset());
    }
    // Runs even when the level has no such marker, so the step's text is shown in any case.
    OpenTip(row.StepActionParam2);
}

void TutorialSystem::ShowUpgradePointDelay(UpgradePolicePointView& point, CustomTutorialTarget& marker,
                                           const TutorialConfig& row) {
    ShowStaffDesk(point, marker, row, &TutorialSystem::EnableRoom2Upgrade);
}

void TutorialSystem::ShowUpgradeRoom4PointDelay(UpgradePolicePointView& point, CustomTutorialTarget& marker,
                                                const TutorialConfig& row) {
    ShowStaffDesk(point, marker, row, &TutorialSystem::EnableRoom4Upgrade);
}

// The shared show for the two upgrade desks, which differ in nothing but the pad to switch on.
// That choice comes in as a pointer to a member taking a bool, so EnableRoom2Upgrade and
// EnableRoom4Upgrade must keep the same signature.
void TutorialSystem::ShowStaffDesk(UpgradePolicePointView& point, CustomTutorialTarget& marker,
                                   const TutorialConfig& row, void (TutorialSystem::*enable)(bool)) {
    _targetArrow->Show(marker.GetNode(), marker.Offset());
    _playerArrow->Show(marker.GetNode(), marker.Offset());
    OpenTip(row.StepActionParam2);
    (this->*enable)(true);
    LaunchLookBelow(point.GetNode());
}

// Close to ShowStaffDesk, but it opens no tip and switches no pad on.
void TutorialSystem::ShowUpgradeCashierDelay(UpgradePolicePointView& point, CustomTutorialTarget& marker) {
    _targetArrow->Show(marker.GetNode(), marker.Offset());
    _playerArrow->Show(marker.GetNode(), marker.Offset());
    LaunchLookBelow(point.GetNode());
    // Raised by the show itself, as soon as the desk is pointed out, and not in answer to a
    // purchase made here.
    _gameFlags->Set(GameFlag::CashierBought);
}

void TutorialSystem::ShowResourcePickPointDelay(BaseGeneratorView& generator) {
    generator.CameraLook();
}

void TutorialSystem::HideArrow() {
    // Touches the target arrow alone; an arrow at the player stays. ShowExpandRoom schedules this
    // call.
    _targetArrow->Hide(false);
}

void TutorialSystem::HideFinger() {
    // A scene without the finger has none to hide.
    if (_arrow)
        _arrow->Hide();
}

void TutorialSystem::FinishDogRoomTutorial() {
    _currentAction = TutorialStepAction::FinishDogRoom;
    if (const Ref<UpgradePoliceWindow> window = StaffWindow())
        window->ShowCashier(false, 5);
    // A level without a dog spawn point has no dogs to send.
    if (const Ref<LevelView> level = _levelSystem->CurrentLevel(); level && level->GetDogSpawnPoint())
        level->GetDogSpawnPoint()->PlayProgress();
    EnableRoomObjects(TutorialTarget::DogRoomObjects, true);
    EnableBlockPlayer(false);
    _targetArrow->Hide(false);
    _playerArrow->Hide(false);
    HideFinger();
    CloseTip();
    _targetArrow->Clear();
    _playerArrow->Clear();
    // Keeps a restart out of the dog room. With TutorialSaveStep19 raised, this flag missing and
    // no court step to resume, FindResumePoint would return step 1 of the dog part again.
    _gameFlags->Set(GameFlag::DogRoomTutorialFinished);
    _gameFlags->Set(GameFlag::TutorialFinished);
}

void TutorialSystem::ShowBusDelay() {
    InvokeSystem::CancelInvoke({this, &TutorialSystem::ShowBusDelay});
    // With no bus on the level the camera stays where it is, and no further call is scheduled from
    // here.
    if (const auto& buses = _busSystem->GetBuses(); !buses.empty())
        _gameCamera->Follow(&buses.front()->GetNode(), true);
}

// Picks the first unit with the Prisoner1 skin. The target arrow gets that unit's own offset,
// while the player arrow points at its node with none. Without such a unit, neither arrow changes.
void TutorialSystem::DelayedCallShopArrows() {
    const auto isOrange = [](const Ref<AIUnit>& unit) { return unit->Skin() == UnitSkinType::Prisoner1; };
    if (const Ref<AIUnit> prisoner = FirstOf(_units->GetAllUnit(), isOrange)) {
        _targetArrow->Show(prisoner->GetNode(), prisoner->TutorialOffset());
        _playerArrow->Show(prisoner->GetNode(), Vec3(0));
    }
}

void TutorialSystem::InvokeBoostByPlacement(AdPlacement placement) {
    if (const Ref<Boost> boost = _boostSystem->GetAdBoost(placement)) {
        // Subscribed before SetReady, so that a finish which follows at once is not missed.
        boost->FinishedEvent.Add(this, &TutorialSystem::BoostOnFinishedEvent);
        boost->SetReady();
    }
}

void TutorialSystem::BoostOnFinishedEvent(Boost& boost) {
    // The handler serves one finish. InvokeBoostByPlacement adds it anew for the next boost, and
    // one left in place would start a further timer then.
    boost.FinishedEvent.Remove(this, &TutorialSystem::BoostOnFinishedEvent);
    InvokeSystem::StartInvoke({this, &TutorialSystem::HideFinger}, FINGER_AFTER_BOOST);
}

void TutorialSystem::OnUpgradeWindowClosed(BaseWindow& window) {
    window.Closed.Remove(this, &TutorialSystem::OnUpgradeWindowClosed);
}

void TutorialSystem::ShowBuyNewAreaDelay(NewAreaPoint& area) {
    LaunchLookBelow(area.GetNode());
}

void TutorialSystem::ShowExpandRoom() {
    const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::ExpandRoom1);
    if (!marker)
        return;
    // The look is searched for below the marker's node, not below the area that holds it, so it
    // must be placed there to be found.
    LaunchLookBelow(marker->GetNode());
    _targetArrow->Show(marker->GetNode(), marker->Offset());
    InvokeSystem::StartInvoke({this, &TutorialSystem::HideArrow}, EXPANSION_ARROW_TIME);
}

} // namespace sh
