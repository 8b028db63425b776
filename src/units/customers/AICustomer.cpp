/*
 * Moves a customer between points and lets him shoot, with one state that Tick checks each time.
 * Arrival turns a walking state into its standing one: Move ends in Idle and MovingCase in
 * IdleCase. Shooting does not depend on the distance.
 */
#include "units/customers/AICustomer.h"

#include "core/timing/InvokeSystem.h"
#include "engine/assets/Fields.h"
#include "engine/nav/NavAgent.h"
#include "world/items/VisualView.h"

namespace sh {

SH_COMPONENT(AICustomer);

namespace {

constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr float SHOOT_TIME = 3;

// None and Idle fall to the default, 0; the states share the animator's MoveSpeed float, shooting
// included.
float AnimationOf(CustomerState state) {
    switch (state) {
    case CustomerState::Move:
        return 0.4f;
    case CustomerState::Shoot:
        return 2;
    case CustomerState::MovingCase:
        return 0.5f;
    case CustomerState::IdleCase:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void AICustomer::Describe(Fields& fields) {
    StationUnit::Describe(fields);
    SH_FIELDS(fields, _visualView, _gun, _spawnMoneyPoint);
    // The money point is described but not required here, unlike the other two fields.
    fields.Require({"storage", "visualView", "gun"});
}

void AICustomer::Reset() {
    // Set directly and not through SetState, so this line leaves the animator alone.
    _customerState = CustomerState::None;
    _visualView->Show(_visualView->GetVisualSkin());
    EnableGun(false);
    Init();
}

std::string_view AICustomer::StateName() const {
    return NameOf(_customerState);
}

void AICustomer::Tick(float /*deltaTime*/) {
    const bool hasArrived = _agent->RemainingDistance() < ARRIVAL_DISTANCE;
    if (_customerState == CustomerState::Shoot)
        Shoot();
    else if (_customerState == CustomerState::Move && hasArrived)
        Stop(CustomerState::Idle);
    else if (_customerState == CustomerState::MovingCase && hasArrived)
        Stop(CustomerState::IdleCase);
}

// Only Move and MovingCase end by arrival; with another state Tick would not stop him.
void AICustomer::MoveTo(IAIUnitPoint& point, CustomerState state) {
    WalkTo(point.GetPosition());
    SetState(state);
}

void AICustomer::SetState(CustomerState state) {
    if (std::exchange(_customerState, state) != state)
        SetAnimatorFloat(AnimationFloat::MoveSpeed, AnimationOf(state));
}

// Does not end the shooting itself: it hands StopShoot to InvokeSystem with a delay of 3, and Tick
// keeps coming here for as long as the state stays Shoot.
void AICustomer::Shoot() {
    InvokeSystem::StartInvoke({this, &AICustomer::StopShoot}, SHOOT_TIME, true);
}

} // namespace sh
