/*
 * Brings cells with an aggressive event and wardens together from both sides. A cell that starts
 * an event joins the queue and a free warden is looked for; a warden who is spawned or becomes
 * free takes the cell at the front. A cell leaves the queue when it is assigned or its event
 * stops.
 */
#include "units/dispatch/AIWardenControlSystem.h"

#include "engine/base/Lists.h"
#include "services/boosts/Boost.h"
#include "units/UnitFactory.h"
#include "units/staff/AIPolicemanWarden.h"
#include "world/cells/BasePrisonCell.h"
#include "world/points/PointsFactory.h"

namespace sh {

void AIWardenControlSystem::Construct() {
    _pointsFactory->OnPointsLoaded.Add(this, &AIWardenControlSystem::SubscribeOnEvents);
    _unitFactory->OnSpawnWarden.Add(this, &AIWardenControlSystem::OnSpawnWarden);
    _unitFactory->OnRemoveWarden.Add(this, &AIWardenControlSystem::OnRemoveWarden);
}

void AIWardenControlSystem::SubscribeOnEvents() {
    // Runs whenever points are loaded, so cells still queued from before are dropped.
    _cells.clear();
    for (const auto& cell : _pointsFactory->GetPointsTypeOf<BasePrisonCell>(PointType::CellType1)) {
        cell->AggressiveEventStart.Add(this, &AIWardenControlSystem::OnAggressiveEventStart);
        cell->AggressiveEventStop.Add(this, &AIWardenControlSystem::OnAggressiveEventStop);
    }
}

void AIWardenControlSystem::OnAggressiveEventStart(BasePrisonCell& cell) {
    _cells.emplace_back(&cell);
    if (const Ref<AIPolicemanWarden> warden = GetFreeWarden())
        TryAssignEventForUnit(*warden);
}

void AIWardenControlSystem::OnAggressiveEventStop(BasePrisonCell& cell) {
    RemoveFirst(_cells, &cell);
}

Ref<AIPolicemanWarden> AIWardenControlSystem::GetFreeWarden() const {
    // Searched from the back, because new wardens are added at the end.
    const auto found = std::find_if(_units.rbegin(), _units.rend(), [](const auto& unit) { return unit->IsFree(); });
    return found == _units.rend() ? nullptr : *found;
}

void AIWardenControlSystem::TryAssignEventForUnit(AIPolicemanWarden& warden) {
    std::erase(_cells, nullptr); // those of a level that is gone
    if (_cells.empty())
        return;
    BasePrisonCell& cell = *_cells.front();
    // Taken off the queue before the assignment, so no other warden can be given the same cell.
    _cells.erase(_cells.begin());
    warden.AssignCell(cell);
}

void AIWardenControlSystem::OnSpawnWarden(AIPolicemanWarden& warden) {
    _units.emplace_back(&warden);
    warden.OnFree.Add(this, [this, &warden] { TryAssignEventForUnit(warden); });
    TryAssignEventForUnit(warden);
}

void AIWardenControlSystem::OnRemoveWarden(AIPolicemanWarden& warden) {
    // He leaves the list first, so that handing his cell back below cannot pick him again. The
    // cell is read before UnassignCell and then rejoins at the back of the queue.
    RemoveFirst(_units, &warden);
    const Ref<BasePrisonCell> cell = warden.AssignedCell();
    warden.UnassignCell();
    if (cell)
        OnAggressiveEventStart(*cell);
}

void AIWardenControlSystem::OnBoostStateChange(Boost& boost) {
    // The new warden reaches this class through OnSpawnWarden.
    if (boost.Config().Placement == AdPlacement::BoostWardenPoliceman && boost.IsActive())
        _unitFactory->SpawnAIPoliceman(UnitType::AIPolicemanWarden);
}

} // namespace sh
