#include "engine/nav/NavAgent.h"

#include "engine/assets/Fields.h"
#include "engine/nav/Navigation.h"

namespace sh {

SH_COMPONENT(NavAgent);

namespace {

constexpr float EXACT_LANDING = 0.01f;
/// Agents turn a corner this early when they can, or they would all have to pass through the very same spot.
constexpr float CORNER_CUT = 0.4f;
/// The sidestep fades out over this much of the way to a corner, so that it can never prevent arriving.
constexpr float SIDESTEP_FADE = 0.3f;
constexpr float SIDESTEP_SHARE = 0.6f;

} // namespace

void NavAgent::Describe(Fields& fields) {
    SH_FIELDS(fields, _speed, _stoppingDistance, _radius, _turnSpeed, _avoids);
}

void NavAgent::OnEnable() {
    _navigation->_agents.Add(*this);
}

void NavAgent::OnDisable() {
    _navigation->_agents.Remove(*this);
    ResetPath();
    _isStopped = false;
}

void NavAgent::SetDestination(Vec3 destination) {
    if (!IsRunning() || (HasPath() && _requested == Flat(destination) && _leftAt == Flat(Position())))
        return;
    _requested = Flat(destination);
    Replan();
}

void NavAgent::Replan() {
    _leftAt = Flat(Position());
    _corners = _navigation->Grid().FindPath(_leftAt, _requested);
    std::reverse(_corners.begin(), _corners.end());
}

void NavAgent::ResetPath() {
    _corners.clear();
    _velocity = Vec3(0);
}

void NavAgent::Warp(Vec3 position) {
    GetNode().SetPosition(position);
    ResetPath();
}

Vec3 NavAgent::Destination() const {
    return HasPath() ? Unflat(_corners.front()) : Position();
}

Vec3 NavAgent::SteeringTarget() const {
    return HasPath() ? Unflat(_corners.back(), Position().y) : Position();
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec2 from = Flat(Position());
    for (auto corner = _corners.rbegin(); corner != _corners.rend(); ++corner)
        distance += glm::distance(std::exchange(from, *corner), *corner);
    return distance;
}

float NavAgent::WayLeft() const {
    return RemainingDistance() - (_stoppingDistance > EXACT_LANDING ? _stoppingDistance : 0);
}

void NavAgent::Step(float deltaTime, Vec2 sidestep) {
    _velocity = Vec3(0);
    if (!HasPath() || _isStopped || deltaTime <= 0)
        return;
    if (Flat(Position()) != _leftAt)
        Replan(); // the game has put it somewhere else

    // A hair past the stopping distance, so that a test for "nearer than that" passes.
    constexpr float HAIR = 1e-4f;
    const float stride = _speed * deltaTime;
    const float wayLeft = WayLeft();
    const Vec2 from = _leftAt;
    const Vec2 ahead = wayLeft < 0 ? from : Advance(from, std::min(stride, wayLeft + HAIR));
    const Vec2 to = StepAside(ahead, sidestep * stride);
    if (to == from)
        return;

    GetNode().SetPosition(Unflat(to));
    _leftAt = Flat(Position());
    if (ahead != from) {
        _velocity = Unflat(to - from) / deltaTime;
        GetNode().SetRotation(RotateTowards(GetNode().Rotation(), LookRotation(_velocity), _turnSpeed * deltaTime));
    }
}

Vec2 NavAgent::Advance(Vec2 position, float distance) {
    if (_corners.size() > 1 && glm::distance(position, _corners.back()) < CORNER_CUT &&
        _navigation->Grid().CanWalkStraight(position, _corners[_corners.size() - 2]))
        _corners.pop_back();

    for (; HasPath(); _corners.pop_back()) {
        const float toCorner = glm::distance(position, _corners.back());
        if (toCorner > distance)
            return Lerp(position, _corners.back(), distance / toCorner);
        distance -= toCorner;
        position = _corners.back();
    }
    return position;
}

// Only ever at right angles to the way ahead, and never so that a wall comes between the agent and its corner.
Vec2 NavAgent::StepAside(Vec2 position, Vec2 push) const {
    if (!HasPath() || push == Vec2(0))
        return position;
    const Vec2 toCorner = _corners.back() - position;
    const Vec2 side = Normalized(Vec2(toCorner.y, -toCorner.x));
    const float limit = std::min(_radius, glm::length(toCorner) / 4);
    const float amount = glm::dot(push, side) * SIDESTEP_SHARE * Clamp01(glm::length(toCorner) / SIDESTEP_FADE);
    const Vec2 aside = position + side * std::clamp(amount, -limit, limit);
    return _navigation->Grid().CanWalkStraight(aside, _corners.back()) ? aside : position;
}

} // namespace sh
