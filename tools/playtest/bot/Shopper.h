#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/enums/GameParamType.h"
#include "engine/scene/Component.h"

namespace sh {

class BasePointView;
class BuyablePoint;
class Session;
class UpgradeRow;

/// Decides what the bot's money is for: the cheapest thing on offer, with a leaning to what the tasks ask for.
/// It knows an upgrade's price only from having seen it in a window.
class Shopper {
public:
    explicit Shopper(Session& session) : _session(session) {}

    struct Wish {
        Ref<BasePointView> Point;
        /// Where to stand.
        Ref<Node> Pad;
        int Price = 0;
        /// The lowest is bought first.
        float Order = 0;
        bool IsUpgrade = false;
    };

    std::vector<Wish> Wishes() const;
    std::optional<Wish> NextWish() const;
    int Money() const;

    /// Notes the prices in the open upgrade window. Gives the row to buy now, if any.
    Ref<UpgradeRow> Browse(const std::vector<Ref<UpgradeRow>>& rows);
    /// Now and then, the row that it wants most of those in the window, to have it for an ad.
    Ref<UpgradeRow> WorthAnAd(const std::vector<Ref<UpgradeRow>>& rows);
    bool HasBrowsedSince(double time) const { return _lastBrowsed >= time; }

private:
    struct Offer {
        GameParamType Type;
        int Price;
    };

    struct Memory {
        std::vector<Offer> Offers;
        double SeenAt = 0;
    };

    std::vector<Wish> Counters() const;
    void AddUpgradeWishes(const Wish& counter, std::vector<Wish>& wishes) const;
    float OrderOf(const Offer& offer) const;
    float OrderOf(const BuyablePoint& point) const;
    std::pair<int, int> KeyOf(const Wish& counter) const;

    Session& _session;
    /// By level and point id.
    std::map<std::pair<int, int>, Memory> _seen;
    double _lastBrowsed = -1;
    double _nextAdAt = 0;
};

} // namespace sh
