#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/base/Object.h"

namespace sh {

class Session;

/// Notes when things happen in a game, in seconds of play, to hold its pace against what the game means to be.
class Pacing : public Object {
public:
    struct Purchase {
        double Time;
        int Level;
        bool IsUpgrade;
    };

    explicit Pacing(Session& session);

    /// The first money that the player earned, rather than was given.
    std::optional<double> FirstMoney() const { return _firstMoney; }
    /// The end of the main part of the tutorial.
    std::optional<double> MainTutorial() const { return _mainTutorial; }
    std::optional<double> HelicopterOpened() const { return _helicopterOpened; }
    std::optional<double> Flight() const { return _flight; }
    const std::vector<Purchase>& Purchases() const { return _purchases; }

    /// Pads bought on that level.
    int PadsBought(int level) const;
    /// The longest stretch without a purchase or an upgrade, from the start to the last of them, and when it ended.
    std::pair<double, double> LongestWait() const;

    Json Report() const;

private:
    void OnFrame();
    void OnPurchase(bool isUpgrade);

    Session& _session;
    int _lastSoft = -1;
    std::optional<double> _firstMoney, _mainTutorial, _helicopterOpened, _flight;
    std::vector<Purchase> _purchases;
};

} // namespace sh
