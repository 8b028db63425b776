#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sh {

class Navigation;

/// Walks its node to a destination, round the walls. A path is ready as soon as its destination is set, so none
/// is ever pending. Switching the agent off drops the path, and leaves the node to whoever else moves it.
class NavAgent : public Component {
public:
    void Describe(Fields& fields) override;

    /// A place off the walkable ground, or cut off, becomes the nearest one that can be reached.
    /// It does nothing while the agent is off.
    void SetDestination(Vec3 destination);
    Vec3 Destination() const;
    void ResetPath();
    /// Puts the node there and drops the path.
    void Warp(Vec3 position);

    /// There is some way left to go.
    bool HasPath() const { return !_corners.empty(); }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// The next corner of the path; the agent's own position without one.
    Vec3 SteeringTarget() const;
    Vec3 Velocity() const { return _velocity; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// At 0.01 or less the agent lands exactly on its destination.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// A stopped agent keeps its path.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped) { _isStopped = stopped; }
    /// The room that it asks of other agents.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// Whether it sidesteps other agents. That never keeps it from arriving.
    void SetAvoidance(bool avoids) { _avoids = avoids; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    void Replan();
    float WayLeft() const;
    void Step(float deltaTime, Vec2 sidestep);
    Vec2 Advance(Vec2 position, float distance);
    Vec2 StepAside(Vec2 position, Vec2 push) const;

    float _speed = 1;
    float _stoppingDistance = 0;
    float _radius = 0.1f;
    /// Degrees a second towards where it walks; 0 leaves the turning to the game.
    float _turnSpeed = 360;
    bool _avoids = true;
    bool _isStopped = false;

    Vec2 _requested{0};
    std::vector<Vec2> _corners; // the next one last
    Vec2 _leftAt{0};
    Vec3 _velocity{0};
    Inject<Navigation> _navigation{this};
};

} // namespace sh
