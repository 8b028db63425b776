#pragma once

#include "engine/scene/Pool.h"
#include "units/base/StationUnit.h"

namespace sh {

class VisualView;

enum class CustomerState { None, Idle, Move, Shoot, MovingCase, IdleCase };

/// A generic customer, who walks to a point and can strike a shooting pose.
class AICustomer : public StationUnit {
public:
    using Pool = PoolOf<AICustomer>;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Tick(float deltaTime) override;
    std::string_view StateName() const override;

    using StationUnit::MoveTo;
    void MoveTo(IAIUnitPoint& point, CustomerState state);
    using StationUnit::SetState;
    void SetState(CustomerState state);
    void Stop(CustomerState state) { SetState(state); }
    /// The shooting ends by itself a few seconds after the first call.
    void Shoot();
    void StopShoot() { SetState(CustomerState::MovingCase); }
    void EnableGun(bool enabled) { _gun->SetActive(enabled); }

    CustomerState CurrentState() const { return _customerState; }
    Ref<Node> SpawnMoneyPoint() const { return _spawnMoneyPoint; }

private:
    Ref<VisualView> _visualView;
    Ref<Node> _gun;
    Ref<Node> _spawnMoneyPoint;
    CustomerState _customerState = CustomerState::None;
};

} // namespace sh
