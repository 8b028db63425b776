#pragma once

#include <vector>

#include "engine/nav/NavGrid.h"
#include "engine/scene/Container.h"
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
    std::vector<Rect> Grounds() const;

private:
    friend class NavAgent;
    friend class NavGround;

    /// An agent as the others see it during one step.
    struct Neighbour {
        Vec2 Position, Heading;
        float Radius;
        uint32_t Index; // in the roster
        NavAgent* Agent;
        Vec2 Sidestep{0};
    };

    void ReplanAfterChange();
    void FindSidesteps();
    void GatherCrowd();
    static Vec2 SidestepFrom(const Neighbour& self, Vec2 toOther, float room);

    Inject<Physics> _physics{this};
    Roster<NavAgent> _agents;
    Roster<NavGround> _grounds;
    std::vector<Neighbour> _crowd;
    std::vector<uint32_t> _order; // the crowd's, at the last step
    NavGrid _grid;
    uint32_t _wallsVersion = 0;
    bool _groundChanged = false;
    bool _pathsAreStale = false;
};

} // namespace sh
