/*
 * Creates, ticks and retires the people and dogs of a level. Clients come from one pool and go
 * into _units; staff come from a pool per class and go into a list per class. Spawning picks a
 * balance row, resets a pooled unit with it, lists the unit and, for clients, ties it to a seat
 * and to events. Every removal goes through Dismiss, which undoes this in reverse, and the end of
 * a level dismisses everyone. The queries read the same lists, so a unit is in the level as long
 * as it is listed.
 */
#include "units/UnitFactory.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/tools/Random.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "progression/tutorial/TutorialSystem.h"
#include "units/buses/BusSystem.h"
#include "units/clients/AIUnit.h"
#include "units/dogs/AIDogSecurity.h"
#include "units/dogs/AIDogWalker.h"
#include "units/staff/AICashier.h"
#include "units/staff/AIPolicemanAssistant.h"
#include "units/staff/AIPolicemanClerk.h"
#include "units/staff/AIPolicemanRoom4.h"
#include "units/staff/AIPolicemanSecurity.h"
#include "units/staff/AIPolicemanWarden.h"
#include "world/cells/BasePrisonCell.h"
#include "world/court/ConvictedPoint.h"
#include "world/court/ConvictedSeatView.h"
#include "world/player/PlayerView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/seats/PrisonerSeatView.h"
#include "world/seats/PrisonerSeatsPoint.h"
#include "world/visitors/VisitorPoint.h"
#include "world/visitors/VisitorSeatView.h"

namespace sh {

namespace {

constexpr float ZONE2_ORANGE_SHARE = 0.4f;

/// The tutorial's steps that need an orange prisoner.
constexpr TutorialStepAction ORANGE_STEPS[] = {TutorialStepAction::MoveToCell, TutorialStepAction::ServeCriminal,
                                               TutorialStepAction::TakePrisonerAgain,
                                               TutorialStepAction::WaitingOrangeUnit};

// The predicate returns the free seat itself, and a null one counts as no. The result is null when
// no point has room.
template <class Point>
Ref<Point> FirstWithFreeSeat(const PointsFactory& points, PointType type) {
    return FirstOf(points.GetPointsTypeOf<Point>(type), [](const Ref<Point>& point) { return point->GetFreePoint(); });
}

// Sums the seats before dividing, so big cells weigh more: cells with 1 of 2 and 1 of 6 free give
// 2 / 8 = 0.25. With no cells or no seats the share is 0, which avoids dividing by zero.
float FreeShare(const PointsFactory& points, PointType cellType) {
    int free = 0, all = 0;
    for (const Ref<BasePrisonCell>& cell : points.GetPointsTypeOf<BasePrisonCell>(cellType)) {
        free += cell->GetFillProgress().first;
        all += cell->GetFillProgress().second;
    }
    return all > 0 ? static_cast<float>(free) / static_cast<float>(all) : 0;
}

} // namespace

void UnitFactory::Construct() {
    _levelSystem->OnDestroyLevel.Add(this, &UnitFactory::OnDestroyLevel);
}

void UnitFactory::Tick(float deltaTime) {
    // Ticking a unit can add to or remove from the lists, which would break a loop running over
    // them, so the pass runs over a copy. The copy is a member so that its memory is reused from
    // one tick to the next.
    const auto gather = [this](const auto&... lists) {
        _ticking.clear();
        (_ticking.insert(_ticking.end(), lists.begin(), lists.end()), ...);
    };
    gather(_units, _policemanSecurities, _policemanClerks, _policemanAssistants, _cashiers, _policemanWardens,
           _policemanRoom4, _dogWalkers, _dogSecurities);
    // One whom an earlier unit of this pass sent back to his pool is still on the copy: ticked, he would go on
    // acting from the pool as if still in the level.
    for (const Ref<StationUnit>& unit : _ticking)
        if (unit->CheckActive())
            Guarded([&] { unit->Tick(deltaTime); });
}

// ---- Clients

const UnitConfig* UnitFactory::FirstConfig(UnitSkinType skin) const {
    // Null when no row has this skin, so callers test the result. It points into the balance table
    // and is meant for use at once.
    return FindIf(_balance->DefaultBalance().Units, [skin](const UnitConfig& row) { return row.Skin == skin; });
}

// A skin may have several rows, for different looks or values, and one of them is drawn.
const UnitConfig* UnitFactory::RandomConfig(UnitSkinType skin) const {
    std::vector<const UnitConfig*> rows;
    for (const UnitConfig& row : _balance->DefaultBalance().Units)
        if (row.Skin == skin)
            rows.push_back(&row);
    return Random::RandomValue(rows);
}

int UnitFactory::CountSkin(UnitSkinType skin) const {
    return CountIf(_units, [skin](const Ref<AIUnit>& unit) { return unit->Skin() == skin; });
}

// Resets the unit before listing it, so the lists never show the state left from its last use.
// Seat, owner and events are up to the caller.
AIUnit& UnitFactory::SpawnClient(const UnitConfig& config, const Node& from, Vec3 target) {
    AIUnit& unit = _unitPool->Spawn();
    unit.Reset(config, from.Position(), target, from.Rotation());
    _units.emplace_back(&unit);
    return unit;
}

// Joins the events that most clients need. A visitor gets just OnLeaving, and the tutorial
// prisoner is hooked later, in SetSeatPointForTutorial.
void UnitFactory::Hook(AIUnit& unit) {
    unit.OnLeaving.Add(this, &UnitFactory::OnLeaving);
    unit.OnChangeOwner.Add(this, &UnitFactory::InvokeUnitChangeOwner);
}

void UnitFactory::TrySpawnPrisoner(const Node& from, const Benches& seatPoints) {
    const Ref<PrisonerSeatsPoint> bench = FirstBenchWithRoom(seatPoints);
    if (!bench)
        return;
    PrisonerSeatView& seat = *bench->GetFreePoint();
    if (const Ref<AIUnit> unit = SpawnPrisonerZone1(from, seat)) {
        // Taken only once a prisoner exists, so a refused spawn leaves the seat free.
        // SpawnPrisoner does not mark it, so other callers of the zone methods have to do so
        // themselves.
        seat.SetFree(false);
        unit->SetOwner(bench, false);
    }
}

Ref<AIUnit> UnitFactory::SpawnPrisonerZone1(const Node& from, PrisonerSeatView& seat) {
    // The bus is asked first, because choosing a skin can raise the allowance and should not do so
    // when there is no room.
    return IsCanSpawnPrisoner(1) ? SpawnPrisoner(ChooseZone1Skin(), from, seat) : nullptr;
}

Ref<AIUnit> UnitFactory::SpawnPrisonerZone2(const Node& from, PrisonerSeatView& seat) {
    if (!IsCanSpawnPrisoner(2))
        return nullptr;
    // The draw is even between 0 and 1, so about 4 prisoners in 10 come out orange.
    const bool isOrange = Random::Range(0.0f, 1.0f) < ZONE2_ORANGE_SHARE;
    return SpawnPrisoner(isOrange ? UnitSkinType::Prisoner1 : UnitSkinType::Prisoner2, from, seat);
}

UnitSkinType UnitFactory::ChooseZone1Skin() {
    // Blue prisoners may outnumber orange ones by less than the allowance. With an allowance of 3,
    // 5 blue and 2 orange give 5 >= 5, so the next is orange and the allowance becomes 4. With 5
    // blue and 3 orange, 5 >= 7 fails and the next is blue.
    const bool isOrange = CountSkin(UnitSkinType::Prisoner2) >= CountSkin(UnitSkinType::Prisoner1) + _blueAllowance;
    if (isOrange)
        ++_blueAllowance;
    // A tutorial step that needs an orange prisoner gets one without raising the allowance.
    return isOrange || Contains(ORANGE_STEPS, _tutorialSystem->CurrentAction()) ? UnitSkinType::Prisoner1
                                                                                : UnitSkinType::Prisoner2;
}

void UnitFactory::DecreasePrisonerCounter() {
    // Takes back one step of what ChooseZone1Skin added, but never goes below the starting
    // allowance.
    _blueAllowance = std::max(_blueAllowance - 1, MIN_BLUE_ALLOWANCE);
}

Ref<AIUnit> UnitFactory::SpawnPrisoner(UnitSkinType skin, const Node& from, PrisonerSeatView& seat) {
    const UnitConfig* config = FirstConfig(skin);
    if (!config)
        return nullptr;
    AIUnit& unit = SpawnClient(*config, from, seat.Pos()->Position());
    unit.SetSeat(seat);
    Hook(unit);
    // Of all the clients, only prisoners spawned here lower the allowance.
    unit.OnDecreaseCounter.Add(this, &UnitFactory::DecreasePrisonerCounter);
    return &unit;
}

Ref<AIUnit> UnitFactory::SpawnVIPPrisoner(const Node& from) {
    if (!_flags->Has(GameFlag::ContinueGame))
        return nullptr;
    std::vector skins{UnitSkinType::Prisoner_Bane, UnitSkinType::Prisoner_Joker};
    // This skin joins the draw from the second level on.
    if (_gameSystem->Level() > 1)
        skins.push_back(UnitSkinType::Texas_VIP);
    const UnitConfig* config = FirstConfig(Random::RandomValue(skins));
    if (!config)
        return nullptr;
    // His target is the spot he appears on, so he has nowhere to walk yet and takes no seat.
    AIUnit& unit = SpawnClient(*config, from, from.Position());
    Hook(unit);
    return &unit;
}

// Counts everyone of this skin in the level, not just those queuing. With 6 places at the
// register, the sixth such client stops further spawns. A register that isn't there stops nothing.
bool UnitFactory::IsQueueOutnumbered(UnitSkinType skin, int registerPlaceId) const {
    const Ref<CashRegisterPoint> cashRegister = _pointsFactory->GetCashierPointById(registerPlaceId);
    return cashRegister && CountSkin(skin) >= Count(cashRegister->PrisonerStayPoints());
}

void UnitFactory::SpawnVisitor(const Node& from) {
    if (!_flags->Has(GameFlag::Room4Unlocked) ||
        IsQueueOutnumbered(UnitSkinType::Visitor, AIUnit::ROOM_OFFICE_CASHIER_ID))
        return;
    const UnitConfig* config = RandomConfig(UnitSkinType::Visitor);
    const auto desk = FirstWithFreeSeat<VisitorPoint>(*_pointsFactory, PointType::VisitorPoint);
    // Both are checked before the seat is marked, so a failed spawn does not leave a seat taken by
    // nobody.
    if (!config || !desk)
        return;
    // Fetched once and held: after SetFree(false), GetFreePoint would no longer give this seat.
    VisitorSeatView& seat = *desk->GetFreePoint();
    seat.SetFree(false);
    AIUnit& unit = SpawnClient(*config, from, seat.Pos()->Position());
    unit.SetSeat(seat);
    unit.OnLeaving.Add(this, &UnitFactory::OnLeaving);
    // The desk is told who is coming to it, as a visitor is given no owner here.
    desk->SetCurrentUnit(&unit);
}

void UnitFactory::SpawnConvicted(const Node& from) {
    if (!_flags->Has(GameFlag::ConvictedUnlocked) ||
        IsQueueOutnumbered(UnitSkinType::Convicted, AIUnit::ROOM_GARAGE_CASHIER_ID))
        return;
    const UnitConfig* config = RandomConfig(UnitSkinType::Convicted);
    const auto bench = FirstWithFreeSeat<ConvictedPoint>(*_pointsFactory, PointType::ConvictedPoint);
    if (!config || !bench)
        return;
    ConvictedSeatView& seat = *bench->GetFreePoint();
    seat.SetFree(false);
    AIUnit& unit = SpawnClient(*config, from, seat.Pos()->Position());
    // The bench becomes the owner, which is how the owner queries below find this unit.
    unit.SetOwner(bench, true);
    unit.SetSeat(seat);
    Hook(unit);
}

// Sent to the cell's aggressive point rather than to a seat, so no seat is marked.
Ref<AIUnit> UnitFactory::SpawnCellTutorialPrisoner(const Node& from, BasePrisonCell& cell) {
    const UnitConfig* config = FirstConfig(UnitSkinType::Prisoner1);
    if (!config)
        return nullptr;
    AIUnit& unit = SpawnClient(*config, from, cell.AggressivePoint()->Position());
    Hook(unit);
    return &unit;
}

// Takes a seat on a bench but joins no events. SetSeatPointForTutorial does that when the unit is
// seated as an ordinary prisoner.
Ref<AIUnit> UnitFactory::SpawnPrisonerForTutorial(const Node& from) {
    const UnitConfig* config = RandomConfig(UnitSkinType::PrisonerTutorial);
    const auto bench = FirstWithFreeSeat<PrisonerSeatsPoint>(*_pointsFactory, PointType::PrisonerPoint);
    if (!config || !bench)
        return nullptr;
    PrisonerSeatView& seat = *bench->GetFreePoint();
    seat.SetFree(false);
    AIUnit& unit = SpawnClient(*config, from, seat.Pos()->Position());
    unit.SetOwner(bench, true);
    unit.SetSeat(seat);
    return &unit;
}

// Turns an existing unit into a seated prisoner. With no free bench it returns before changing
// anything, and its events stay unjoined.
void UnitFactory::SetSeatPointForTutorial(AIUnit& unit) {
    const auto bench = FirstWithFreeSeat<PrisonerSeatsPoint>(*_pointsFactory, PointType::PrisonerPoint);
    if (!bench)
        return;
    PrisonerSeatView& seat = *bench->GetFreePoint();
    seat.SetFree(false);
    unit.SetOwner(bench, true);
    unit.SetSeat(seat);
    Hook(unit);
    // GoTo is given the unit's present position, so it has to come before SetPosition, which then
    // puts the unit on the seat without the walk.
    unit.GoTo(unit.Position(), seat.Pos()->Position(), unit.GetNode().Rotation(), false);
    unit.SetPosition(seat.Pos()->Position());
}

void UnitFactory::SpawnPolice(const Node& from) {
    const UnitConfig* config = RandomConfig(UnitSkinType::PoliceMan);
    // Looks for a bench with someone on it, since the officer walks to an occupied seat. No seat
    // is marked for him.
    const auto bench = FirstOf(_pointsFactory->GetPointsTypeOf<PrisonerSeatsPoint>(PointType::PrisonerPoint),
                               [](const Ref<PrisonerSeatsPoint>& point) { return point->GetBusyPoint(); });
    if (config && bench)
        SpawnClient(*config, from, bench->GetBusyPoint()->Position());
}

// ---- Staff

template <class T>
T& UnitFactory::Hire(Units<T>& list, const UnitConfig& config) {
    T& unit = GetContainer().Resolve<typename T::Pool>().Spawn();
    unit.Reset(config);
    list.emplace_back(&unit);
    return unit;
}

Ref<StationUnit> UnitFactory::SpawnAIPoliceman(UnitType unitType) {
    // Staff are looked up by unit type, not by skin, and the first matching row is used.
    const UnitConfig* config =
        FindIf(_balance->DefaultBalance().Units, [&](const UnitConfig& row) { return row.UnitType == unitType; });
    if (!config) {
        Log::Error("Can`t find UnitConfig type of {0}", NameOf(unitType));
        return nullptr;
    }
    switch (unitType) {
    case UnitType::AIPolicemanSecurity:
        return &Hire(_policemanSecurities, *config);
    case UnitType::AIPolicemanClerk:
        return &Hire(_policemanClerks, *config);
    case UnitType::AIPolicemanAssistant:
        return &Hire(_policemanAssistants, *config);
    case UnitType::AICashier:
        return &Hire(_cashiers, *config);
    case UnitType::AIPolicemanRoom4:
        return &Hire(_policemanRoom4, *config);
    case UnitType::AIDogWalker:
        return &Hire(_dogWalkers, *config);
    case UnitType::AIDogSecurity:
        return &Hire(_dogSecurities, *config);
    case UnitType::AIPolicemanWarden: {
        AIPolicemanWarden& warden = Hire(_policemanWardens, *config);
        // Wardens are announced after they are hired and listed; OnRemoveWarden in Dismiss is the
        // counterpart.
        OnSpawnWarden(warden);
        return &warden;
    }
    // A type can have a balance row and still not be staff, such as a client; then nobody is
    // hired.
    default:
        return nullptr;
    }
}

// ---- Back to the pools

template <class T>
void UnitFactory::Dismiss(Units<T>& list, T& unit) {
    // A unit that is no longer listed has already gone back, so a second call does nothing.
    // Without this test the pool could receive him twice. Unlisting comes first, so whatever
    // TearDown sets off no longer finds him in the lists.
    if (!RemoveFirst(list, &unit))
        return;
    unit.TearDown();
    // Decided at compile time, because OnRemoveWarden does not take the other classes.
    if constexpr (std::is_same_v<T, AIPolicemanWarden>)
        OnRemoveWarden(unit);
    // Comes last: once back in the pool, the unit may be handed out again.
    GetContainer().Resolve<typename T::Pool>().Despawn(unit);
}

void UnitFactory::RemoveUnit(AIUnit& unit) {
    Dismiss(_units, unit);
}

void UnitFactory::RemovePoliceman(AIPolicemanSecurity& unit) {
    Dismiss(_policemanSecurities, unit);
}

void UnitFactory::RemoveAssistant(AIPolicemanAssistant& unit) {
    Dismiss(_policemanAssistants, unit);
}

void UnitFactory::RemovePolicemanClerk(AIPolicemanClerk& unit) {
    Dismiss(_policemanClerks, unit);
}

void UnitFactory::RemovePolicemanRoom4(AIPolicemanRoom4& unit) {
    Dismiss(_policemanRoom4, unit);
}

void UnitFactory::RemovePolicemanWarden(AIPolicemanWarden& unit) {
    Dismiss(_policemanWardens, unit);
}

void UnitFactory::RemoveDogWalker(AIDogWalker& unit) {
    Dismiss(_dogWalkers, unit);
}

void UnitFactory::RemoveDogSecurity(AIDogSecurity& unit) {
    Dismiss(_dogSecurities, unit);
}

void UnitFactory::RemoveCashier(AICashier& unit) {
    Dismiss(_cashiers, unit);
}

void UnitFactory::OnDestroyLevel() {
    const auto dismissAll = [this](auto& list) {
        // Dismiss erases from this very list, so the loop takes the front until none is left
        // instead of iterating.
        while (!list.empty())
            Dismiss(list, *list.front());
    };
    // The comma fold runs from left to right, so the lists are emptied in the order they are
    // written.
    const auto inOrder = [&](auto&... lists) { (dismissAll(lists), ...); };
    inOrder(_units, _policemanSecurities, _policemanAssistants, _cashiers, _policemanRoom4, _policemanClerks,
            _policemanWardens, _dogWalkers, _dogSecurities);
    // Reset after the dismissals, so that nothing they do to these values carries over to the next
    // level.
    _blueAllowance = MIN_BLUE_ALLOWANCE;
    _dividerStayPoint = START_DIVIDER_STAY_POINT;
}

// ---- Queries and hand-overs

Units<AIUnit> UnitFactory::GetAllUnitsByOwner(const IUnitOwner& owner) const {
    return Filter(_units, [&](const Ref<AIUnit>& unit) { return unit->Owner() == &owner; });
}

int UnitFactory::CountUnitsByOwner(const IUnitOwner& owner) const {
    return CountIf(_units, [&](const Ref<AIUnit>& unit) { return unit->Owner() == &owner; });
}

Ref<AIUnit> UnitFactory::GetFirstUnitByOwner(const IUnitOwner& owner) const {
    return FirstOf(_units, [&](const Ref<AIUnit>& unit) { return unit->Owner() == &owner; });
}

// Goes by whom a unit follows, not by its owner.
Units<AIUnit> UnitFactory::GetAllUnitsFromPlayer() const {
    return Filter(_units, [&](const Ref<AIUnit>& unit) { return unit->IsFollowing(*_player); });
}

Units<AIUnit> UnitFactory::GetAllPrisonersCellType1() const {
    return Filter(_units, [](const Ref<AIUnit>& unit) { return unit->Skin() == UnitSkinType::Prisoner1; });
}

Units<AIUnit> UnitFactory::GetAngryPrisoners() const {
    return Filter(_units, [](const Ref<AIUnit>& unit) { return unit->EmojiState() == EmotionState::Angry; });
}

// The walker must be both idle and assigned to this register; an idle one from another register is
// not lent out.
Ref<AIDogWalker> UnitFactory::GetFreeDogWalker(int nearestCashRegisterPointId) const {
    return FirstOf(_dogWalkers, [&](const Ref<AIDogWalker>& walker) {
        return walker->IsFree() && walker->CashRegisterID() == nearestCashRegisterPointId;
    });
}

// Hands over one unit of the given skin that follows the owner, or returns null if there is none.
// The unit stays in _units; only its destination changes.
Ref<AIUnit> UnitFactory::RemoveUnitFromOwner(BasePointView& point, UnitSkinType unitSkin, const IUnitOwner& owner) {
    const Units<AIUnit> led =
        Filter(_units, [&](const Ref<AIUnit>& unit) { return unit->Skin() == unitSkin && unit->IsFollowing(owner); });
    if (led.empty())
        return nullptr;
    // The convicted go to the judge, everyone else to a cell.
    if (unitSkin == UnitSkinType::Convicted) {
        led.front()->MoveToJudge(point);
        return led.front();
    }
    // A former VIP goes ahead of the others; without one, the first in the list goes.
    const Ref<AIUnit> formerVip = FirstOf(led, [](const Ref<AIUnit>& unit) { return unit->IsWasVip(); });
    Ref<AIUnit> unit = formerVip ? formerVip : led.front();
    unit->MoveToCell(point);
    return unit;
}

// Sends the first unit following the player to the cell, and the answer says whether anyone was
// following.
bool UnitFactory::RemoveAllUnitsFromPlayer(BasePointView& cell) {
    const Units<AIUnit> led = GetAllUnitsFromPlayer();
    if (!led.empty())
        led.front()->MoveToCell(cell);
    return !led.empty();
}

int UnitFactory::RemoveUnitsFromPlayer(BasePointView& cell, UnitSkinType unitSkin, int count) {
    // Picks by skin and by the Following state, without asking who is being followed.
    const Units<AIUnit> led = Filter(_units, [&](const Ref<AIUnit>& unit) {
        return unit->Skin() == unitSkin && unit->State() == UnitState::Following;
    });
    // Kept between 0 and the number found: asked for 5 with 3 following, it moves 3, and a
    // negative count moves none. The return value is the number really moved.
    const int taken = std::max(0, std::min(count, Count(led)));
    for (int i = 0; i < taken; ++i)
        led[i]->MoveToCell(cell);
    return taken;
}

int UnitFactory::GetFreeSeatsCount(const Benches& seatPoints) {
    int count = 0;
    for (const Ref<PrisonerSeatsPoint>& bench : seatPoints)
        count += bench->GetFreeSeatsCount();
    return count;
}

int UnitFactory::GetBusySeatsCount(const Benches& seatPoints) {
    int count = 0;
    for (const Ref<PrisonerSeatsPoint>& bench : seatPoints)
        count += bench->GetBusySeatsCount();
    return count;
}

// New prisoners depend on free bus seats in their zone, not on the benches.
bool UnitFactory::IsCanSpawnPrisoner(int zoneIndex) const {
    return _busSystem->GetFreeSeatsCount(zoneIndex) > 0;
}

UnitSkinType UnitFactory::GetNextPrisonerType() const {
    const float orange = FreeShare(*_pointsFactory, PointType::CellType1);
    const float blue = FreeShare(*_pointsFactory, PointType::CellType2);
    // Equal shares give no preference: 2 of 4 and 4 of 8 are both 0.5. Having no cells of either
    // kind also ends here, as 0 and 0.
    if (orange == blue)
        return UnitSkinType::None;
    // The colour whose cells are emptier comes next: 0.5 free for orange against 0.25 for blue
    // gives an orange prisoner.
    return orange > blue ? UnitSkinType::Prisoner1 : UnitSkinType::Prisoner2;
}

} // namespace sh
