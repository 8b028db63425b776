/*
 * Seats a new prisoner on a bench each time the timer runs out. SetConfig makes the timer and
 * either plays it or leaves it to AwaitActivation; from then on each completion leads to
 * TrySpawnPrisoner. The two final classes differ in the factory call and in the level on which
 * they wait.
 */
#include "world/spawners/PrisonerSpawnPoint.h"

#include "core/state/GameSystem.h"
#include "core/timing/GameProgress.h"
#include "engine/assets/Fields.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/seats/PrisonerSeatsPoint.h"

namespace sh {

SH_COMPONENT(PrisonerSpawnPoint);
SH_COMPONENT(SimplePrisonerSpawnPoint);

void BenchSpawnPoint::Describe(Fields& fields) {
    TimedSpawnPoint::Describe(fields);
    SH_FIELDS(fields, _seatPoints, _activationPoint);
}

// The timer must exist by now, because a missing or already bought activation point starts it at
// once.
void BenchSpawnPoint::AwaitActivation() {
    if (_activationPoint && !_activationPoint->IsBought())
        _activationPoint->OnBought.Add(this, &BenchSpawnPoint::ActivationPointBought);
    else
        PlayProgress();
}

void BenchSpawnPoint::ActivationPointBought(BasePointView& point) {
    point.OnBought.Remove(this, &BenchSpawnPoint::ActivationPointBought);
    PlayProgress();
}

void BenchSpawnPoint::TrySpawnPrisoner() {
    const Ref<PrisonerSeatsPoint> bench = FirstBenchWithRoom(_seatPoints);
    if (!bench)
        return;
    // A bench is returned only with at least one free seat, so this lookup finds one.
    PrisonerSeatView& seat = *bench->GetFreePoint();
    if (const Ref<AIUnit> prisoner = SpawnPrisoner(seat)) {
        // Done only once a prisoner exists, so a failed spawn leaves the seat free for the next
        // round. Without it the next round would pick the same seat.
        seat.SetBusy();
        prisoner->SetOwner(bench, false);
    }
}

void PrisonerSpawnPoint::SetConfig(const BasePointConfig& config) {
    CreateProgress(config);
    // Without a slow value in the config the normal period stands in, and ChangeProgressValue then
    // changes nothing. The timer has to be made first, as its target is read here.
    _slowlySpawnValue = FirstLevelParam(config, GameParamType::SlowlySpawnValue, _spawnProgress->TargetValue());
    if (_gameSystem->Level() == 1)
        PlayProgress();
    else
        AwaitActivation();
}

void PrisonerSpawnPoint::ChangeProgressValue() {
    _spawnProgress->SetTarget(_slowlySpawnValue);
}

Ref<AIUnit> PrisonerSpawnPoint::SpawnPrisoner(PrisonerSeatView& seat) {
    return _units->SpawnPrisonerZone1(GetNode(), seat);
}

void SimplePrisonerSpawnPoint::SetConfig(const BasePointConfig& config) {
    BenchSpawnPoint::SetConfig(config);
    CreateProgress(*_config);
    if (_gameSystem->Level() == 1)
        AwaitActivation();
    else
        PlayProgress();
}

Ref<AIUnit> SimplePrisonerSpawnPoint::SpawnPrisoner(PrisonerSeatView& seat) {
    return _units->SpawnPrisonerZone2(GetNode(), seat);
}

} // namespace sh
