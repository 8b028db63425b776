#pragma once

#include <vector>

#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Roster.h"

namespace sh {

class NavAgent;
class NavGround;
class Physics;

/// Keeps the walkable ground in step with the walls, and walks the agents over it.
class Navigation : public Service {
public:
    void Step(float deltaTime);

    /// The ground that agents walk on.
    NavGrid& Grid();
    /// A new grid for another kind of walker, such as a body that a test steers.
    NavGrid BuildGrid(Blocks walker, float clearance) const;

private:
    friend class NavAgent;
    friend class NavGround;

    /// An agent as the others see it during one step.
    struct Neighbour {
        Vec2 Position, Heading;
        float Radius;
        NavAgent* Agent;
        Vec2 Sidestep{0};
    };

    void ReplanAfterChange();
    void FindSidesteps();
    static Vec2 SidestepFrom(const Neighbour& self, Vec2 toOther, float room);

    Inject<Physics> _physics{this};
    Roster<NavAgent> _agents;
    Roster<NavGround> _grounds;
    std::vector<Neighbour> _crowd;
    NavGrid _grid;
    uint32_t _wallsVersion = 0;
    bool _groundChanged = false;
    bool _pathsAreStale = false;
};

} // namespace sh
