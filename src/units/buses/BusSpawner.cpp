/*
 * Runs two timers for one zone: _spawnProgress sends a bus when it completes, and _progressIncome
 * drives the bar. SetConfig finds the zone's balance row and creates both timers paused. They
 * start at once or, where an activation point is still to be bought, shortly after its purchase,
 * together with a first bus. Upgrades write to the same row that SendBus hands on, so they reach
 * the buses sent later.
 */
#include "units/buses/BusSpawner.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "core/widgets/ProgressBarView.h"
#include "core/widgets/UIFactory.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "units/buses/BusSystem.h"

namespace sh {

SH_COMPONENT(BusSpawner);

namespace {
/// The balance row of the bus that a newly bought stop sends at once.
constexpr int FIRST_BUS_ZONE = 0;
constexpr float ACTIVATION_DELAY = 1;
constexpr float BAR_SCALE = 3;
} // namespace

void BusSpawner::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _zoneIndex, _activationPoint, _barPoint);
    fields.Require({"barPoint"});
}

void BusSpawner::SetConfig(const BasePointConfig& config) {
    BasePointView::SetConfig(config);
    const auto findRow = [this](int zone) {
        return FindIf(_balance->DefaultBalance().BusConfigs,
                      [zone](const BusConfig& row) { return row.ZoneIndex == zone; });
    };
    _busConfig = findRow(_zoneIndex);
    _tutorialBusConfig = findRow(FIRST_BUS_ZONE);
    _progressBar = nullptr; // a restart of the level has taken it back
    // Without a row there are no timers and no subscription to the purchase, so neither can send a
    // bus.
    if (!_busConfig) {
        Log::Error("No BusConfig for zone {}", _zoneIndex);
        return;
    }
    CreateProgress();
    if (_activationPoint && !_activationPoint->IsBought())
        _activationPoint->OnBought.Add(this, &BusSpawner::ActivationPointBought);
    else
        PlayProgress();
}

// The bar's first round is one leg longer, so that from then on it fills just as each bus pulls up.
void BusSpawner::CreateProgress() {
    // With a delay of 20 and a MoveDuration of 5, buses leave at 20, 40 and 60, and the bar
    // completes at 25, 45 and 65: its first target is 25, and OnBusCame then cuts it to 20.
    const float period = _busConfig->SpawnBusDelay;
    _spawnProgress = _progresses->CreateProgress(this, GameParamType::Timer, period, true);
    _spawnProgress->CompletedEvent.Add(this, &BusSpawner::OnCompletedEvent);
    _progressIncome = _progresses->CreateProgress(this, GameParamType::Timer1, period + _busConfig->MoveDuration, true);
    _progressIncome->CompletedEvent.Add(this, &BusSpawner::OnBusCame);
    StopProgress();
}

void BusSpawner::OnBusCame() {
    _progressIncome->SetTarget(_spawnProgress->TargetValue());
}

void BusSpawner::OnDestroy() {
    _progresses->RemoveProgresses(this);
}

void BusSpawner::ActivationPointBought() {
    _activationPoint->OnBought.Remove(this, &BusSpawner::ActivationPointBought);
    SendFirstBus();
}

Task BusSpawner::SendFirstBus() {
    co_await Delay(ACTIVATION_DELAY);
    PlayProgress();
    // Only the balance row is that of FIRST_BUS_ZONE; the way points and the capacity level still
    // come from this spawner's own zone. If that row is missing, the zone's own row serves
    // instead.
    SendBus(_tutorialBusConfig ? *_tutorialBusConfig : *_busConfig);
}

void BusSpawner::PlayProgress() {
    if (!_progressBar)
        _progressBar = _uiFactory->SpawnProgressBar(_barPoint->Position(), *_progressIncome, true);
    _progressBar->SetScale(Vec3(BAR_SCALE));
    _progressBar->EnableIcon(true);
    _progressBar->SetActive(true);
    // Both restart from zero in the same call, which keeps the bar's completions one leg behind
    // the departures.
    _progressIncome->Reset();
    _spawnProgress->Reset();
}

void BusSpawner::StopProgress() {
    _progressIncome->Reset()->Pause();
    _spawnProgress->Reset()->Pause();
    if (_progressBar)
        _progressBar->SetActive(false);
}

void BusSpawner::OnCompletedEvent() {
    SendBus(*_busConfig);
}

void BusSpawner::SendBus(const BusConfig& config) {
    // The level is looked up for each bus, so an upgrade counts from the next one sent.
    const int level = _busSystem->GetBusCapacityLevel(PointType::BusPoint, _zoneIndex, GameParamType::BusCapacity);
    _busSystem->SpawnBus(_zoneIndex, config, level);
}

void BusSpawner::ChangeSpawnDelay(float newValue) {
    // The timers are created only after a row was found, so this check covers _busConfig as well.
    if (!_spawnProgress)
        return;
    _busConfig->SpawnBusDelay = newValue;
    _spawnProgress->SetTarget(newValue);
    _progressIncome->SetTarget(newValue + _busConfig->MoveDuration);
}

void BusSpawner::ChangeBusCapacity(int capacity) {
    if (_busConfig)
        _busConfig->Capacity = capacity;
}

} // namespace sh
