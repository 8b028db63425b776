#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/enums/GameEvents.h"
#include "engine/physics/Footprint.h"
#include "playtest/bot/Shopper.h"

namespace sh {

class AIUnit;
class AIDog;
class HoldingPoint;

/// Go there, and stay until it is done.
struct Errand {
    std::string Name;
    Ref<Node> Place;
    float Worth = 0;
    std::function<bool()> IsDone;
    /// How long to stand there before giving up.
    double Patience = 3;
};

/// Looks round the station once, and lists what the player could usefully do.
class ErrandFinder {
public:
    static constexpr std::string_view FLIGHT = "fly";

    ErrandFinder(Session& session, Shopper& shopper, bool followsTutorial = true)
        : _session(session), _shopper(shopper), _followsTutorial(followsTutorial) {}

    std::vector<Errand> FindAll();
    std::vector<Errand> FindCalming();
    /// The pads that act on whoever crosses them, but for the one being walked to.
    std::vector<Footprint> PlacesToAvoid(const Node& destination) const;

private:
    /// Somebody wants an item brought.
    struct Order {
        std::string Name;
        Ref<Node> Place;
        GameParamType Item;
        float Worth;
    };

    template <class T>
    std::vector<Ref<T>> Points() const;
    void Add(std::string name, const Component& place, float worth, std::function<bool()> isDone, double patience = 3);
    float WorthOf(float usual, GameEvents task, bool staffDoesIt) const;
    bool HasTask(GameEvents type) const;

    void AddShopping();
    void AddRegisters();
    void AddPickUps();
    void AddEscorts();
    void AddDogWalks();
    template <class Unit>
    void AddEscort(Unit& unit, bool isLed, const std::vector<Ref<HoldingPoint>>& homes, float worth);
    std::vector<Order> Orders() const;
    void AddDeliveries();
    void AddFetch(const Order& order);
    void AddFlight();
    void FollowTutorial();

    Session& _session;
    Shopper& _shopper;
    bool _followsTutorial;
    std::vector<Errand> _errands;
};

} // namespace sh
