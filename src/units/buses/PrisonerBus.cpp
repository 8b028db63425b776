/*
 * Runs one bus trip as a coroutine. Reset puts the bus on its first way point and starts Drive,
 * which awaits a tween to each further point, lets the prisoners off at the stop and finally hands
 * the bus to BusSystem for removal. The config is kept by pointer, so it must outlive the trip.
 */
#include "units/buses/PrisonerBus.h"

#include "core/balance/BalanceConfig.h"
#include "core/state/AppEventProvider.h"
#include "core/widgets/UIFactory.h"
#include "engine/assets/Fields.h"
#include "progression/tutorial/TutorialSystem.h"
#include "units/buses/BusSystem.h"
#include "units/buses/BusVisual.h"

namespace sh {

SH_COMPONENT(PrisonerBus);

namespace {
constexpr size_t STOP_INDEX = 1;
constexpr float NO_SEATS_PAUSE = 1;
constexpr float NO_SEATS_TEXT_HEIGHT = 0.6f;
} // namespace

void PrisonerBus::Describe(Fields& fields) {
    SH_FIELDS(fields, _spawnPoint, _bubblePos, _ease);
    fields.Require({"spawnPoint", "bubblePos"});
}

void PrisonerBus::Construct() {
    _visual = GetNode().GetComponent<BusVisual>();
}

// The way points must hold at least one valid node, since the first is read at once. Drive comes
// last because it relies on the config and the route.
void PrisonerBus::Reset(const BusConfig& config, std::vector<Ref<Node>> wayPoints, int level) {
    _config = &config;
    _wayPoints = std::move(wayPoints);
    ChangeVisual(level);
    GetNode().SetPosition(_wayPoints.front()->Position());
    GetNode().SetRotation(_wayPoints.front()->Rotation());
    Drive();
}

void PrisonerBus::ChangeVisual(int level) {
    _visual->Show(level);
}

Task PrisonerBus::Drive() {
    // A null way point ends the trip early, and a route of one point goes straight to removal.
    for (size_t next = 1; next < _wayPoints.size() && _wayPoints[next]; ++next) {
        co_await MoveTo(*_wayPoints[next]);
        if (next == STOP_INDEX)
            co_await SpawnUnits();
    }
    _busSystem->RemoveBus(*this);
}

Tween PrisonerBus::MoveTo(const Node& wayPoint) {
    return tween::Move(GetNode(), wayPoint.Position(), _config->MoveDuration).SetEase(_ease);
}

// The seats are counted once: a prisoner for whom none is left simply stays on board.
Task PrisonerBus::SpawnUnits() {
    // Zone 0 in the config counts as zone 1.
    const int zone = _config->ZoneIndex == 0 ? 1 : _config->ZoneIndex;
    if (_busSystem->GetFreeSeatsCount(zone) <= 0) {
        _uiFactory->ShowAnyText("No free seats", _bubblePos->Position() + UP * NO_SEATS_TEXT_HEIGHT);
        co_await Delay(NO_SEATS_PAUSE);
        co_return;
    }
    // With a capacity of 3 this makes three requests and waits three delays, the last one before
    // driving on.
    for (int left = _config->Capacity; left > 0; --left) {
        _busSystem->SpawnUnits(*_spawnPoint, zone);
        co_await Delay(_config->SpawnUnitDelay);
    }
    ReportToTutorial();
}

void PrisonerBus::ReportToTutorial() {
    const TutorialStepAction action = _tutorialSystem->CurrentAction();
    if (action == TutorialStepAction::WaitingUnit || action == TutorialStepAction::WaitingOrangeUnit)
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::UnitSpawned);
}

} // namespace sh
