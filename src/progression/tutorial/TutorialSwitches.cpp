// The scene switches that show the level bit by bit, and the bundles that set them again after a restart.
#include "core/SceneData.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "engine/base/Log.h"
#include "progression/ranks/RankSystem.h"
#include "progression/rewards/RewardCase.h"
#include "progression/rewards/RewardFactory.h"
#include "progression/tutorial/CustomTutorialTarget.h"
#include "progression/tutorial/TutorialSystem.h"
#include "ui/upgrades/UpgradeItemUI.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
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

/// A column of the bundle table. For an area, On shows its price and Off its lock.
enum class Switch { Keep, On, Off };
// KEEP differs from OFF: ApplyBundle skips the column altogether and leaves the scene as it finds
// it.
constexpr Switch KEEP = Switch::Keep, ON = Switch::On, OFF = Switch::Off;

// One row per save step, filled by position. The switch columns share one type, so a swapped pair
// would compile and switch the wrong things. A new column needs a field here, a value in the rows
// and a line in ApplyBundle.
struct Bundle {
    GameFlag SaveStep;
    // FirstCell is acted on for ON alone, since EnableFirstCell has no way to hide the cell; the
    // rows use only KEEP and ON for it.
    Switch FirstCell, PlayerUpgrade, RoomUpgrade, BlockBuyPoint, CashRegister, SecondSingleCell, ThirdSingleCell,
        SecondRoom, ExpandRoom1, ThirdRoom, Room2Upgrade;
    std::vector<GameFlag> Raised{};
    // Applied after Raised, so a flag that stood in both lists would end up removed.
    std::vector<GameFlag> Removed{};
};

// The table is built once, on the first call, and ApplyBundle searches it by save step. The first
// match wins, so a second row for the same step would never be reached.
const std::vector<Bundle>& Bundles() {
    const std::vector<GameFlag> running{ContinueGame, CanSpawnPrisoner1, NormalPrisonerSpawn};
    // The three flags of running with Room2Opened added. The rows of TutorialSaveStep12 to 14 use
    // it, so a restart from those steps finds the second room open.
    const std::vector<GameFlag> room2{ContinueGame, CanSpawnPrisoner1, NormalPrisonerSpawn, Room2Opened};
    // clang-format off
    static const std::vector<Bundle> bundles{
        //                   FC    PU    RU    BB    CR    C2    C3    R2    X1    R3    U2
        {None,               KEEP, OFF,  OFF,  OFF,  KEEP, OFF,  OFF,  OFF,  OFF,  OFF,  KEEP},
        {TutorialSaveStep1,  KEEP, OFF,  OFF,  OFF,  ON,   OFF,  OFF,  OFF,  OFF,  OFF,  KEEP},
        {TutorialSaveStep2,  ON,   OFF,  OFF,  OFF,  ON,   ON,   OFF,  OFF,  OFF,  OFF,  KEEP, {ContinueGame}, {SpawnPrisoner1, GotRewardCase}},
        {TutorialSaveStep15, ON,   OFF,  OFF,  OFF,  ON,   ON,   OFF,  OFF,  OFF,  OFF,  KEEP, {ContinueGame}, {SpawnPrisoner1}},
        {TutorialSaveStep3,  ON,   OFF,  OFF,  OFF,  ON,   ON,   KEEP, OFF,  OFF,  OFF,  KEEP, {ContinueGame, LowPrisonerSpawn, AddSomePrisoners}, {SpawnForTutorial}},
        {TutorialSaveStep4,  ON,   OFF,  OFF,  OFF,  ON,   ON,   ON,   OFF,  OFF,  OFF,  KEEP, {ContinueGame, CanSpawnPrisoner1, LowPrisonerSpawn, AddSomePrisoners}, {SpawnForTutorial}},
        {TutorialSaveStep5,  ON,   OFF,  ON,   ON,   ON,   ON,   ON,   OFF,  OFF,  OFF,  KEEP, running, {SpawnForTutorial, LowPrisonerSpawn}},
        {TutorialSaveStep6,  ON,   OFF,  ON,   ON,   ON,   ON,   ON,   OFF,  OFF,  OFF,  KEEP, running, {SpawnForTutorial}},
        {TutorialSaveStep16, ON,   OFF,  ON,   ON,   ON,   ON,   ON,   OFF,  OFF,  OFF,  KEEP, running, {SpawnForTutorial}},
        {TutorialSaveStep7,  ON,   OFF,  ON,   ON,   ON,   ON,   ON,   OFF,  OFF,  OFF,  KEEP, running, {SpawnForTutorial, TutorialSaveStep16, TutorialSaveStep7}},
        {TutorialSaveStep8,  ON,   OFF,  ON,   ON,   ON,   ON,   ON,   OFF,  OFF,  OFF,  KEEP, running, {SpawnForTutorial}},
        {TutorialSaveStep17, ON,   ON,   ON,   ON,   ON,   ON,   ON,   OFF,  OFF,  OFF,  KEEP, running, {SpawnForTutorial}},
        {TutorialSaveStep9,  ON,   ON,   ON,   ON,   ON,   ON,   ON,   KEEP, OFF,  OFF,  KEEP, running, {SpawnForTutorial}},
        {TutorialSaveStep10, ON,   ON,   ON,   ON,   ON,   ON,   ON,   KEEP, OFF,  OFF,  OFF,  {ContinueGame, CanSpawnPrisoner1, NormalPrisonerSpawn, RateGameShowed}, {SpawnForTutorial}},
        {TutorialSaveStep11, ON,   ON,   ON,   ON,   ON,   ON,   ON,   KEEP, OFF,  OFF,  OFF,  running, {SpawnForTutorial}},
        {TutorialSaveStep12, ON,   ON,   ON,   ON,   ON,   ON,   ON,   KEEP, OFF,  OFF,  OFF,  room2, {SpawnForTutorial}},
        {TutorialSaveStep13, ON,   ON,   ON,   ON,   ON,   ON,   ON,   KEEP, OFF,  OFF,  KEEP, room2, {SpawnForTutorial}},
        {TutorialSaveStep14, ON,   ON,   ON,   ON,   ON,   ON,   ON,   KEEP, KEEP, KEEP, KEEP, room2, {SpawnForTutorial}},
    };
    // clang-format on
    return bundles;
}

} // namespace

// Markers

/// Asked afresh each time: markers come and go with the level, and one is added to a prisoner at run time.
std::vector<Ref<CustomTutorialTarget>> TutorialSystem::Markers() const {
    // Hidden markers are included, because the switches must be able to find what they turned off
    // earlier. Each call walks the scene below this node and returns a new list, so code that
    // needs several markers does better to ask once.
    return _sceneData->GetNode().GetComponentsInChildren<CustomTutorialTarget>(Inactive::Include);
}

// The first match, hidden or not, and null if there is none. Callers have to test the result
// before they use its node.
Ref<CustomTutorialTarget> TutorialSystem::Marker(TutorialTarget target) const {
    return FirstOf(Markers(),
                   [&](const Ref<CustomTutorialTarget>& marker) { return marker && marker->Target() == target; });
}

Ref<CustomTutorialTarget> TutorialSystem::ActiveMarker(TutorialTarget target) const {
    return FirstOf(Markers(), [&](const Ref<CustomTutorialTarget>& marker) {
        // A marker under a hidden parent is left out, even if it is switched on itself.
        return marker && marker->Target() == target && marker->GetNode().ActiveInHierarchy();
    });
}

// Switches

void TutorialSystem::EnableFirst(TutorialTarget target, bool enabled) {
    // Other markers with the same target stay as they are. A target that is missing from the scene
    // is passed over, which lets a row be applied to a level that lacks some of its pads.
    if (const Ref<CustomTutorialTarget> marker = Marker(target))
        marker->SetActive(enabled);
}

void TutorialSystem::EnableFirstCell() {
    EnableFirst(TutorialTarget::MoveToSingleCell, true);
}

void TutorialSystem::EnablePlayerUpgrade(bool enabled) {
    EnableFirst(TutorialTarget::UpgradePlayerPoint, enabled);
}

void TutorialSystem::EnableRoomUpgrade(bool enabled) {
    EnableFirst(TutorialTarget::UpgradePrisonPoint, enabled);
}

// ShowStaffDesk gets this method and EnableRoom4Upgrade as member pointers, so both must go on
// taking a single bool.
void TutorialSystem::EnableRoom2Upgrade(bool enabled) {
    EnableFirst(TutorialTarget::Room2UpgradePoint, enabled);
}

void TutorialSystem::EnableRoom4Upgrade(bool enabled) {
    EnableFirst(TutorialTarget::Room4UpgradePoint, enabled);
}

void TutorialSystem::EnableSecondSingleCell(bool enabled) {
    EnableFirst(TutorialTarget::TutorialSecondCells, enabled);
}

void TutorialSystem::EnableThirdSingleCell(bool enabled) {
    EnableFirst(TutorialTarget::TutorialThirdCells, enabled);
}

void TutorialSystem::EnableCashRegister(bool enabled) {
    EnableFirst(TutorialTarget::CashRegister, enabled);
}

void TutorialSystem::EnableBlockBuyPoint(bool enabled) {
    // Goes by what can be seen: a marker that is hidden, by itself or by a parent, is left alone
    // whichever value is passed.
    for (const Ref<CustomTutorialTarget>& marker : Markers())
        if (marker && marker->Target() == TutorialTarget::BlockBuyPoint && marker->GetNode().ActiveInHierarchy())
            marker->SetActive(enabled);
}

// Unlike the buy point blockers, these are switched whether or not they can be seen, so a block
// that was taken away can be put back.
void TutorialSystem::EnableBlockPlayer(bool enabled) {
    EnableRoomObjects(TutorialTarget::BlockCollision, enabled);
}

void TutorialSystem::EnableRoomObjects(TutorialTarget target, bool enabled) {
    for (const Ref<CustomTutorialTarget>& marker : Markers())
        if (marker && marker->Target() == target)
            marker->SetActive(enabled);
}

void TutorialSystem::EnableSecondRoom(bool enabled) {
    const Ref<CustomTutorialTarget> marker = Marker(TutorialTarget::SecondRoom);
    // The area is looked for on the marker's node and then upwards. If the marker or the area is
    // missing, null goes on to EnableArea, which ignores it.
    EnableArea(marker ? marker->GetNode().GetComponentInParent<NewAreaPoint>() : nullptr, enabled);
}

void TutorialSystem::EnableExpandRoom1(bool enabled) {
    EnableExpandRoom(TutorialTarget::ExpandRoom1, enabled);
}

void TutorialSystem::EnableExpandRoom(TutorialTarget target, bool enabled) {
    constexpr TutorialTarget EXPANSIONS[] = {TutorialTarget::ExpandRoom1, TutorialTarget::ExpandRoom2,
                                             TutorialTarget::ExpandRoom3, TutorialTarget::ExpandRoom4};
    // Any other target is dropped here, even when an area holds it. A further expansion must be
    // added to the list above before this method will touch it.
    if (!Contains(EXPANSIONS, target))
        return;
    const Ref<CustomTutorialTarget> marker = Marker(target);
    EnableArea(marker ? marker->GetNode().GetComponentInParent<NewAreaPoint>() : nullptr, enabled);
}

void TutorialSystem::EnableThirdRoom(bool enabled) {
    // Found by its type among the points, so this room and Room4 work without a marker in the
    // scene.
    EnableArea(FindArea(AreaPointType::JudicialRoom), enabled);
}

void TutorialSystem::EnableFourRoom(bool enabled) {
    EnableArea(FindArea(AreaPointType::Room4), enabled);
}

void TutorialSystem::EnableArea(Ref<NewAreaPoint> area, bool enabled) {
    // A bought area would get its lock back over it.
    if (!area || area->IsBought())
        return;
    // The price does not depend on the rank, the lock does. For an area that opens at rank 4, a
    // player of rank 3 gets the lock, while at rank 4 the area stays as it is.
    if (enabled)
        area->ShowPrice();
    // Only a rank-up takes a lock away, so an area whose rank a restart finds reached would stay locked for good.
    else if (_rankSystem->GetCurrentRank() < area->OpenPlayerLevel())
        area->ShowLockedObject();
}

Ref<NewAreaPoint> TutorialSystem::FindArea(AreaPointType type) const {
    // The type is compared only after the cast has worked, so a point of another class in the list
    // is skipped. With two areas of one type, the first is taken.
    for (const Ref<BasePointView>& point : _pointsFactory->GetPointsViewTypeOf(PointType::NewArea))
        if (const Ref<NewAreaPoint> area = point.As<NewAreaPoint>(); area && area->GetAreaPointType() == type)
            return area;
    return nullptr;
}

// Bundles

void TutorialSystem::ApplyBundle(GameFlag saveStep) {
    const Bundle* bundle = FindIf(Bundles(), [&](const Bundle& row) { return row.SaveStep == saveStep; });
    // A step without a row, such as TutorialSaveStep18, changes neither the scene nor the flags.
    if (!bundle)
        return;
    // Turns a column into a call: nothing for KEEP, true for ON, false for OFF. The columns set
    // through it act on both values, unlike FirstCell below.
    const auto set = [](Switch state, auto&& apply) {
        if (state != KEEP)
            apply(state == ON);
    };
    // Tested by hand because EnableFirstCell takes no argument and can only show the cell.
    if (bundle->FirstCell == ON)
        EnableFirstCell();
    set(bundle->PlayerUpgrade, [this](bool on) { EnablePlayerUpgrade(on); });
    set(bundle->RoomUpgrade, [this](bool on) { EnableRoomUpgrade(on); });
    set(bundle->BlockBuyPoint, [this](bool on) { EnableBlockBuyPoint(on); });
    set(bundle->CashRegister, [this](bool on) { EnableCashRegister(on); });
    set(bundle->SecondSingleCell, [this](bool on) { EnableSecondSingleCell(on); });
    set(bundle->ThirdSingleCell, [this](bool on) { EnableThirdSingleCell(on); });
    set(bundle->SecondRoom, [this](bool on) { EnableSecondRoom(on); });
    set(bundle->ExpandRoom1, [this](bool on) { EnableExpandRoom1(on); });
    set(bundle->ThirdRoom, [this](bool on) { EnableThirdRoom(on); });
    set(bundle->Room2Upgrade, [this](bool on) { EnableRoom2Upgrade(on); });
    // Flags named in neither list keep the values they had, so a row says what has to change and
    // not the whole state.
    for (const GameFlag flag : bundle->Raised)
        _gameFlags->Set(flag);
    // The row of TutorialSaveStep7 removes that flag itself, together with TutorialSaveStep16. If
    // nothing raised it again, a raised TutorialSaveStep6 would be the next to match, and the main
    // part would resume at step 24 instead of 27.
    for (const GameFlag flag : bundle->Removed)
        _gameFlags->RemoveFlag(flag);
}

void TutorialSystem::LoadSave8() {
    ApplyBundle(TutorialSaveStep8);
    DisableCashierItem();
}

// Same course as LoadSave8. The two rows differ in one column: here the player's upgrade pad is
// on, at TutorialSaveStep8 it is still off.
void TutorialSystem::LoadSave17() {
    ApplyBundle(TutorialSaveStep17);
    DisableCashierItem();
}

void TutorialSystem::DisableCashierItem() {
    const Ref<UpgradePoliceWindow> window = StaffWindow();
    // The bundle has been applied by then, so without the window the level is still set up and
    // only the window's items are left out.
    if (!window)
        return;
    window->ShowCashier(false, 1);
    window->EnableFadePanel(false);
    for (const Ref<UpgradeItemUI>& item : window->GetRoom1UpgradeItems())
        item->EnableFade(false);
}

void TutorialSystem::SpawnTutorialRewardCase() {
    // Comes before the checks below, so the scene and the flags are set even when no case is
    // handed out.
    ApplyBundle(TutorialSaveStep15);
    // The first case is free once: a restart after it was taken would hand out another.
    if (_gameFlags->Has(FreeRewardedCase))
        return;
    // The register is chosen by its place number, 0, and not by its position in the list, whose
    // order is not relied on.
    const Ref<CashRegisterPoint> first =
        FirstOf(_pointsFactory->GetPointsTypeOf<CashRegisterPoint>(PointType::CashRegister),
                [](const Ref<CashRegisterPoint>& point) { return point->PlaceId() == 0; });
    // A level without the first register, or its anchor, has nowhere to put the case.
    if (!first || !first->RewardCasePoint())
        return;
    const Ref<RewardCase> rewardCase =
        _rewardFactory->SpawnCase(*first, first->Position(), first->RewardCasePoint()->Position(), false);
    // SpawnCase can come back empty; then no reward is awaited and GotReward is not called for it.
    if (rewardCase)
        rewardCase->OnGetReward.Add(this, &TutorialSystem::GotReward);
}

void TutorialSystem::GotReward(RewardCase& rewardCase) {
    // Taken off before the event is sent, so each case reports its reward once, even if a listener
    // goes on to spawn or collect another.
    rewardCase.OnGetReward.Remove(this, &TutorialSystem::GotReward);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GotRewardCase);
}

void TutorialSystem::SpawnTutorialAngryPrisoner() {
    // Applied first, so that the cells and the spawn flags are in place before a prisoner is
    // looked for or spawned. It takes effect even if the level has no cell of this type.
    ApplyBundle(TutorialSaveStep16);
    const Ref<BasePrisonCell> cell = _pointsFactory->GetFirstPointByType(PointType::CellType1).As<BasePrisonCell>();
    const Ref<AggressiveView> aggression = GetAggressiveView();
    // The view is not even initialised without a cell, as nobody could be angered in one.
    if (!cell)
        return;
    // Init has to run before SetAggressiveInCell at the end. Without a view the method still goes
    // on, so a prisoner may be put into the cell, but he stays calm.
    if (aggression)
        aggression->Init();
    else
        Log::Warning("The level has no AggressiveView: nobody turns angry");
    // A new prisoner is tried first, even if somebody is angry already.
    // TutorialStage::EnsureAngryPrisoner goes the other way round and spawns one last.
    Ref<AIUnit> prisoner;
    // Spawned into a cell that is not bought, or full, he would stand in a cell that is not there, or be one too many.
    if (cell->IsBought() && cell->HaveEmptyPlace()) {
        // Created at the cell's node and then sent into the same cell. If the spawn gives nothing
        // back, the search below takes over.
        prisoner = _units->SpawnCellTutorialPrisoner(cell->GetNode(), *cell);
        if (prisoner)
            prisoner->TutorialMoveToCell(*cell);
    }
    // Then one who is angry already is the one to calm, or else one who sits in a cell is angered.
    if (!prisoner) {
        if (!_units->GetAngryPrisoners().empty())
            return;
        // Prisoners who are not in a cell yet are passed over, because the anger is set off in a
        // cell.
        prisoner =
            FirstOf(_units->GetAllPrisonersCellType1(), [](const Ref<AIUnit>& unit) { return unit->CurrentCell(); });
    }
    // Both may be missing: nobody sat in a cell, or the level has no view. In either case the
    // method ends with nobody newly angered.
    if (prisoner && aggression)
        aggression->SetAggressiveInCell(*prisoner);
}

} // namespace sh
