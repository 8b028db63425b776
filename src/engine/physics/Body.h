#pragma once

#include "engine/scene/Component.h"

namespace sh {

class Physics;

/// Moves its node by a velocity, sliding along walls. To place it, set the node's position.
class Body : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    float Radius() const { return _radius; }

    /// A kinematic body is left to whoever else moves its node, and walls do not push it.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic) { _isKinematic = kinematic; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _radius = 0.12f;
    bool _isKinematic = false;
    Vec3 _velocity{0};
    Inject<Physics> _physics{this};
};

} // namespace sh
