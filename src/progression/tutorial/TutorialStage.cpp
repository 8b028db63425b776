/*
 * Sets the level up for the tutorial: it finds the markers placed in the level, switches pads,
 * cells and areas, and brings back the state of a save step after a restart. ReachSaveStep raises
 * a step's flag and, if it was up already, first has Restore apply that step's row of one table,
 * the scene before the flags. PrepareResume does the same for a few steps and may add a reward
 * case or an angry prisoner. Marker look-ups share one cached list, and area changes pass through
 * EnableArea, which leaves bought areas alone.
 */
#include "progression/tutorial/TutorialStage.h"

#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "progression/ranks/RankSystem.h"
#include "progression/rewards/RewardCase.h"
#include "progression/rewards/RewardFactory.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "units/clients/AggressiveView.h"
#include "world/areas/NewAreaPoint.h"
#include "world/cells/BasePrisonCell.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

namespace {

using enum GameFlag;

/// For an area, On shows its price and Off its lock.
enum class Switch { Keep, On, Off };
// KEEP is not the same as OFF: it leaves a thing as the level or an earlier change has it, while
// OFF hides or locks it.
constexpr Switch KEEP = Switch::Keep, ON = Switch::On, OFF = Switch::Off;

// One row of the table below. Rows are filled by position and the switches share one type, so two
// columns in the wrong order would still compile. A new column has to be added here, in the rows
// and in Restore.
struct Setting {
    GameFlag SaveStep;
    // Blockers, Garage and LaterRooms act on OFF alone: Restore treats ON there like KEEP.
    // LaterRooms stands for two areas, the first expansion and the judicial room.
    Switch FirstCell, PlayerPad, PrisonPad, Blockers, Register, SecondCells, ThirdCells, Garage, LaterRooms, GaragePad;
    std::vector<GameFlag> Raised{};
    // Taken away after Raised is set, so a flag named in both lists would end up lowered.
    std::vector<GameFlag> Lowered{};
};

// The table is built on the first call and kept from then on, so the reference stays valid.
const std::vector<Setting>& Settings() {
    const std::vector<GameFlag> slow{ContinueGame, LowPrisonerSpawn, AddSomePrisoners};
    const std::vector<GameFlag> running{ContinueGame, CanSpawnPrisoner1, NormalPrisonerSpawn};
    // Takes the list by value, so the shared one is not changed: with(running, RateGameShowed)
    // gives four flags, and running still has its three for the next row.
    const auto with = [](std::vector<GameFlag> flags, GameFlag more) {
        flags.push_back(more);
        return flags;
    };
    // clang-format off
    static const std::vector<Setting> settings{
        //                   first player prison block  reg.  second third garage later garage
        //                   cell  pad    pad    ers          cells  cells        rooms pad
        {None,               KEEP, OFF,   OFF,   OFF,   KEEP, OFF,   OFF,  OFF,   OFF,  KEEP},
        {TutorialSaveStep1,  KEEP, OFF,   OFF,   OFF,   ON,   OFF,   OFF,  OFF,   OFF,  KEEP},
        {TutorialSaveStep2,  ON,   OFF,   OFF,   OFF,   ON,   ON,    OFF,  OFF,   OFF,  KEEP, {ContinueGame}, {SpawnPrisoner1, GotRewardCase}},
        {TutorialSaveStep15, ON,   OFF,   OFF,   OFF,   ON,   ON,    OFF,  OFF,   OFF,  KEEP, {ContinueGame}, {SpawnPrisoner1}},
        {TutorialSaveStep3,  ON,   OFF,   OFF,   OFF,   ON,   ON,    KEEP, OFF,   OFF,  KEEP, slow, {SpawnForTutorial}},
        {TutorialSaveStep4,  ON,   OFF,   OFF,   OFF,   ON,   ON,    ON,   OFF,   OFF,  KEEP, {ContinueGame, CanSpawnPrisoner1, LowPrisonerSpawn, AddSomePrisoners}, {SpawnForTutorial}},
        {TutorialSaveStep5,  ON,   OFF,   ON,    ON,    ON,   ON,    ON,   OFF,   OFF,  KEEP, running, {SpawnForTutorial, LowPrisonerSpawn}},
        {TutorialSaveStep6,  ON,   OFF,   ON,    ON,    ON,   ON,    ON,   OFF,   OFF,  KEEP, running, {SpawnForTutorial}},
        {TutorialSaveStep16, ON,   OFF,   ON,    ON,    ON,   ON,    ON,   OFF,   OFF,  KEEP, running, {SpawnForTutorial}},
        {TutorialSaveStep7,  ON,   OFF,   ON,    ON,    ON,   ON,    ON,   OFF,   OFF,  KEEP, running, {SpawnForTutorial, TutorialSaveStep16, TutorialSaveStep7}},
        {TutorialSaveStep8,  ON,   OFF,   ON,    ON,    ON,   ON,    ON,   OFF,   OFF,  KEEP, running, {SpawnForTutorial}},
        {TutorialSaveStep17, ON,   ON,    ON,    ON,    ON,   ON,    ON,   OFF,   OFF,  KEEP, running, {SpawnForTutorial}},
        {TutorialSaveStep9,  ON,   ON,    ON,    ON,    ON,   ON,    ON,   KEEP,  OFF,  KEEP, running, {SpawnForTutorial}},
        {TutorialSaveStep10, ON,   ON,    ON,    ON,    ON,   ON,    ON,   KEEP,  OFF,  OFF,  with(running, RateGameShowed), {SpawnForTutorial}},
        {TutorialSaveStep11, ON,   ON,    ON,    ON,    ON,   ON,    ON,   KEEP,  OFF,  OFF,  running, {SpawnForTutorial}},
        {TutorialSaveStep12, ON,   ON,    ON,    ON,    ON,   ON,    ON,   KEEP,  OFF,  OFF,  with(running, Room2Opened), {SpawnForTutorial}},
        {TutorialSaveStep13, ON,   ON,    ON,    ON,    ON,   ON,    ON,   KEEP,  OFF,  KEEP, with(running, Room2Opened), {SpawnForTutorial}},
        {TutorialSaveStep14, ON,   ON,    ON,    ON,    ON,   ON,    ON,   KEEP,  KEEP, KEEP, with(running, Room2Opened), {SpawnForTutorial}},
    };
    // clang-format on
    return settings;
}

} // namespace

const std::vector<Ref<CustomTutorialTarget>>& TutorialStage::Markers() const {
    // Collects while no level has been marked. Before there is a level the list is empty, so
    // look-ups find nothing instead of failing. A marker added to the level after the collection
    // is not in the list.
    if (const Ref<LevelView> level = _levelSystem->CurrentLevel(); level && !_markedLevel) {
        _markedLevel = &level->GetNode();
        // Hidden markers must be included, or nothing that a row turned off could be found and
        // turned on again.
        _markers = _markedLevel->GetComponentsInChildren<CustomTutorialTarget>(Inactive::Include);
    }
    return _markers;
}

Ref<CustomTutorialTarget> TutorialStage::Marker(TutorialTarget target) const {
    return FirstOf(Markers(), [&](const Ref<CustomTutorialTarget>& marker) { return marker->Target() == target; });
}

Ref<CustomTutorialTarget> TutorialStage::ActiveMarker(TutorialTarget target) const {
    return FirstOf(Markers(), [&](const Ref<CustomTutorialTarget>& marker) {
        // Asks for the whole chain of parents: a marker that is switched on under a hidden parent
        // does not count.
        return marker->Target() == target && marker->GetNode().ActiveInHierarchy();
    });
}

// Reaches the first marker of that name and no other. Where several share a name, as the blockers
// may, EnableRoomObjects is the one to use.
void TutorialStage::Enable(TutorialTarget target, bool enabled) {
    if (const Ref<CustomTutorialTarget> marker = Marker(target))
        marker->SetActive(enabled);
}

void TutorialStage::EnableRoomObjects(TutorialTarget target, bool enabled) {
    for (const Ref<CustomTutorialTarget>& marker : Markers())
        if (marker && marker->Target() == target)
            marker->SetActive(enabled);
}

void TutorialStage::EnableSecondRoom(bool enabled) {
    EnableArea(Holder<NewAreaPoint>(TutorialTarget::SecondRoom), enabled);
}

void TutorialStage::EnableThirdRoom(bool enabled) {
    // This area and Room4 are found by their type among the area points, so they need no marker,
    // unlike the second room and the expansions.
    EnableArea(FindArea(AreaPointType::JudicialRoom), enabled);
}

void TutorialStage::EnableFourRoom(bool enabled) {
    EnableArea(FindArea(AreaPointType::Room4), enabled);
}

void TutorialStage::EnableExpandRoom(TutorialTarget target, bool enabled) {
    constexpr TutorialTarget EXPANSIONS[] = {TutorialTarget::ExpandRoom1, TutorialTarget::ExpandRoom2,
                                             TutorialTarget::ExpandRoom3, TutorialTarget::ExpandRoom4};
    // A target that is no expansion is ignored, even if an area does hold it: SecondRoom, for
    // example, has to go through EnableSecondRoom.
    if (Contains(EXPANSIONS, target))
        EnableArea(Holder<NewAreaPoint>(target), enabled);
}

/// Only a rank-up takes a lock away, so an area whose rank is reached must not get one.
void TutorialStage::EnableArea(Ref<NewAreaPoint> area, bool enabled) {
    // Also covers a level without the marker or the area, so the callers pass on what they found
    // without testing it. A bought area must get neither a price nor a lock.
    if (!area || area->IsBought())
        return;
    // The price is shown whatever the rank; the rank counts for the lock alone. For an area that
    // opens at 3, rank 2 brings the lock, while rank 3 leaves the area as it is.
    if (enabled)
        area->ShowPrice();
    else if (!IsRankReached(*area))
        area->ShowLockedObject();
}

bool TutorialStage::IsRankReached(const NewAreaPoint& area) const {
    return _rankSystem->GetCurrentRank() >= area.OpenPlayerLevel();
}

Ref<NewAreaPoint> TutorialStage::FindArea(AreaPointType type) const {
    return FirstOf(_points->GetPointsTypeOf<NewAreaPoint>(PointType::NewArea),
                   [&](const Ref<NewAreaPoint>& area) { return area->GetAreaPointType() == type; });
}

bool TutorialStage::ReachSaveStep(GameFlag saveStep) {
    // Read before the flag is raised below; afterwards a first visit and a restart would look the
    // same.
    const bool wasReached = _flags->Has(saveStep);
    if (wasReached)
        Restore(saveStep);
    // Has to come after Restore. The row of TutorialSaveStep7 lowers that very flag, and this line
    // puts it back up.
    _flags->Set(saveStep);
    return wasReached;
}

void TutorialStage::Restore(GameFlag saveStep) {
    const Setting* setting = FindIf(Settings(), [&](const Setting& row) { return row.SaveStep == saveStep; });
    // Save steps without a row, such as TutorialSaveStep18 to 20, leave the scene and the flags
    // untouched.
    if (!setting)
        return;
    const auto set = [this](TutorialTarget target, Switch state) {
        if (state != KEEP)
            Enable(target, state == ON);
    };
    set(TutorialTarget::MoveToSingleCell, setting->FirstCell);
    set(TutorialTarget::UpgradePlayerPoint, setting->PlayerPad);
    set(TutorialTarget::UpgradePrisonPoint, setting->PrisonPad);
    if (setting->Blockers == OFF)
        EnableRoomObjects(TutorialTarget::BlockBuyPoint, false);
    set(TutorialTarget::CashRegister, setting->Register);
    set(TutorialTarget::TutorialSecondCells, setting->SecondCells);
    set(TutorialTarget::TutorialThirdCells, setting->ThirdCells);
    // There is no branch for ON, so a restore can lock the garage but never puts up its price.
    if (setting->Garage == OFF)
        EnableSecondRoom(false);
    if (setting->LaterRooms == OFF) {
        EnableExpandRoom(TutorialTarget::ExpandRoom1, false);
        EnableThirdRoom(false);
    }
    set(TutorialTarget::Room2UpgradePoint, setting->GaragePad);

    // Flags outside the two lists keep their values. TutorialSaveStep5, for instance, lowers
    // LowPrisonerSpawn, which the rows of steps 3 and 4 raise, but leaves AddSomePrisoners as it
    // is.
    for (const GameFlag flag : setting->Raised)
        _flags->Set(flag);
    for (const GameFlag flag : setting->Lowered)
        _flags->RemoveFlag(flag);
}

void TutorialStage::PrepareResume(GameFlag saveStep) {
    // The resume table sends TutorialSaveStep15 to step 9, like TutorialSaveStep1, and
    // TutorialSaveStep16 to step 24, like TutorialSaveStep6. The step number alone cannot tell
    // which row is meant, so these rows are applied here.
    constexpr GameFlag WITHOUT_OWN_STEP[] = {TutorialSaveStep8, TutorialSaveStep15, TutorialSaveStep16,
                                             TutorialSaveStep17};
    if (Contains(WITHOUT_OWN_STEP, saveStep))
        Restore(saveStep);
    // A raised FreeRewardedCase means no further case. The checks come after Restore, so the
    // register is already switched on when the case is put there.
    if (saveStep == TutorialSaveStep15 && !_flags->Has(FreeRewardedCase))
        SpawnTutorialRewardCase();
    if (saveStep == TutorialSaveStep16)
        EnsureAngryPrisoner();
}

void TutorialStage::SpawnTutorialRewardCase() {
    const Ref<CashRegisterPoint> first = _points->GetCashierPointById(0);
    if (!first)
        return;
    const Ref<RewardCase> rewardCase =
        _rewardFactory->SpawnCase(*first, first->Position(), first->RewardCasePoint()->Position(), false);
    // The spawn may give nothing back, and then there is nobody to listen to.
    if (rewardCase)
        rewardCase->OnGetReward.Add(this, &TutorialStage::GotReward);
}

void TutorialStage::GotReward(RewardCase& rewardCase) {
    // Unsubscribes before the event goes out, so one case reports once, whatever the event's
    // listeners do.
    rewardCase.OnGetReward.Remove(this, &TutorialStage::GotReward);
    _events->TriggerEvent(AppEventType::Tutorial, GameEvents::GotRewardCase);
}

// Needs a current level that has an AggressiveView, as neither is tested here. Init runs on each
// call, before the view is handed out.
Ref<AggressiveView> TutorialStage::Aggression() const {
    Ref<AggressiveView> view = _levelSystem->CurrentLevel()->GetAggressiveView();
    view->Init();
    return view;
}

void TutorialStage::StartAggression() {
    Aggression()->PlayNormalAggressive();
}

Ref<AIUnit> TutorialStage::AngryPrisoner() const {
    const Units<AIUnit> angry = _units->GetAngryPrisoners();
    return angry.empty() ? nullptr : angry.front();
}

void TutorialStage::EnsureAngryPrisoner() {
    if (AngryPrisoner())
        return;
    // A prisoner without a cell is passed over, since the anger is set off inside a cell. A new
    // one is spawned only when nobody qualifies.
    Ref<AIUnit> prisoner =
        FirstOf(_units->GetAllPrisonersCellType1(), [](const Ref<AIUnit>& unit) { return unit->CurrentCell(); });
    if (!prisoner)
        prisoner = SpawnPrisonerInCell();
    if (prisoner)
        Aggression()->SetAggressiveInCell(*prisoner);
}

Ref<AIUnit> TutorialStage::SpawnPrisonerInCell() {
    const Ref<BasePrisonCell> cell = _points->GetFirstPointByType(PointType::CellType1).As<BasePrisonCell>();
    // Looks at the first CellType1 point alone. If that one is not bought or has no place left,
    // the result is null and nobody is made angry, even if another cell had room.
    if (!cell || !cell->IsBought() || !cell->HaveEmptyPlace())
        return nullptr;
    Ref<AIUnit> prisoner = _units->SpawnCellTutorialPrisoner(cell->GetNode(), *cell);
    if (prisoner)
        prisoner->TutorialMoveToCell(*cell);
    return prisoner;
}

} // namespace sh
