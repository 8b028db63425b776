#include "engine/nav/Navigation.h"

#include <numeric>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGround.h"
#include "engine/physics/Physics.h"

namespace sh {

namespace {

constexpr float WALL_CLEARANCE = 0.12f;
/// How far ahead an agent minds the others.
constexpr float LOOK_AHEAD = 0.5f;

} // namespace

std::vector<Rect> Navigation::Grounds() const {
    std::vector<Rect> areas;
    for (const NavGround* ground : _grounds.Members())
        areas.push_back(ground->Area());
    return areas;
}

NavGrid& Navigation::Grid() {
    if (_groundChanged || _wallsVersion != _physics->WallsVersion()) {
        _grid = NavGrid(Grounds(), _physics->WallsThatStop(Blocks::Agents), WALL_CLEARANCE);
        _wallsVersion = _physics->WallsVersion();
        _groundChanged = false;
        _pathsAreStale = true;
    }
    return _grid;
}

void Navigation::Step(float deltaTime) {
    ReplanAfterChange();
    FindSidesteps();
    for (const Neighbour& walker : _crowd)
        walker.Agent->Step(deltaTime, walker.Sidestep);
}

void Navigation::ReplanAfterChange() {
    Grid();
    if (std::exchange(_pathsAreStale, false))
        for (NavAgent* agent : _agents.Members())
            if (agent->HasPath())
                agent->Replan();
}

// Sorted from left to right, each agent need only look at the next few.
void Navigation::FindSidesteps() {
    GatherCrowd();
    for (auto a = _crowd.begin(); a != _crowd.end(); ++a) {
        for (auto b = a + 1; b != _crowd.end() && b->Position.x - a->Position.x < LOOK_AHEAD; ++b) {
            if (std::abs(b->Position.y - a->Position.y) < LOOK_AHEAD) {
                // Two that stand on the very same spot must still be told apart.
                const Vec2 offset = b->Position == a->Position ? Vec2(1e-3f) : b->Position - a->Position;
                a->Sidestep += SidestepFrom(*a, offset, a->Radius + b->Radius);
                b->Sidestep += SidestepFrom(*b, -offset, a->Radius + b->Radius);
            }
        }
        a->Sidestep /= std::max(1.0f, glm::length(a->Sidestep));
    }
}

// They have moved little since the last step, so sorting them from the order they were in then takes only a few
// swaps. Ties keep the order of the roster.
void Navigation::GatherCrowd() {
    const std::vector<NavAgent*>& agents = _agents.Members();
    if (_order.size() != agents.size()) {
        _order.resize(agents.size());
        std::iota(_order.begin(), _order.end(), 0);
    }
    _crowd.clear();
    for (const uint32_t index : _order) {
        NavAgent* agent = agents[index];
        _crowd.push_back({Flat(agent->Position()), Normalized(Flat(agent->Velocity())), agent->_radius, index, agent});
    }
    const auto before = [](const Neighbour& a, const Neighbour& b) {
        return a.Position.x < b.Position.x || (a.Position.x == b.Position.x && a.Index < b.Index);
    };
    for (size_t i = 1; i < _crowd.size(); ++i)
        for (size_t j = i; j > 0 && before(_crowd[j], _crowd[j - 1]); --j)
            std::swap(_crowd[j], _crowd[j - 1]);
    for (size_t i = 0; i < _crowd.size(); ++i)
        _order[i] = _crowd[i].Index;
}

Vec2 Navigation::SidestepFrom(const Neighbour& self, Vec2 toOther, float room) {
    if (!self.Agent->_avoids)
        return Vec2(0);
    const float distance = glm::length(toOther);
    Vec2 push = -Normalized(toOther) * Clamp01(2 * (1 - distance / room));

    const Vec2 right{self.Heading.y, -self.Heading.x};
    const float across = glm::dot(toOther, right);
    // Met head on, both keep to their right.
    if (glm::dot(toOther, self.Heading) > 0 && std::abs(across) < room)
        push += right * (across > 0.01f ? -1.0f : 1.0f) * Clamp01(2 * (1 - distance / LOOK_AHEAD)) *
                Clamp01(3 * (1 - std::abs(across) / room));
    return push;
}

} // namespace sh
