/*
 * Ranks everything that money can go to by one number, the price with a discount for what a task
 * asks for. Pads for sale show their price directly, but upgrade prices are known only after
 * Browse() has been called with the rows of an open window while the player stands at its pad.
 * Until then, or once the memory is too old, the pad itself is listed at order 0, which draws the
 * bot there to look. Wishes() joins both kinds into one sorted list, and Browse() uses that same
 * list to judge whether a row is worth buying now.
 */
#include "playtest/bot/Shopper.h"

#include "core/balance/TaskConfig.h"
#include "core/state/GameSystem.h"
#include "engine/base/Lists.h"
#include "playtest/Session.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/TutorialSystem.h"
#include "ui/upgrades/UpgradeRow.h"
#include "world/bus/BusPoint.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"
#include "world/staff/UpgradePolicePointView.h"

namespace sh {

namespace {

/// Something that a task asks for counts as this much cheaper.
constexpr float TASK_LEANING = 0.4f;
/// Rows come and go, so a window is looked into again after this long.
constexpr double MEMORY_SECONDS = 420;
/// A keen player puts up with an ad for an upgrade once in a while, not at every visit.
constexpr double SECONDS_BETWEEN_ADS = 300;

template <class Matches>
bool HasTask(Session& session, GameEvents type, Matches matches) {
    return AnyOf(session.Get<TaskSystem>().GetTasksForUI(),
                 [&](const Ref<GameTask>& task) { return task->Type() == type && matches(*task); });
}

} // namespace

int Shopper::Money() const {
    return _session.Get<GameSystem>().Soft()->IntValue();
}

// An upgrade for 100 that a task asks for gets order 40, and so goes ahead of one for 50 that no
// task mentions.
float Shopper::OrderOf(const Offer& offer) const {
    const auto asksForIt = [&](const GameTask& task) { return task.Config().ParamType == offer.Type; };
    return static_cast<float>(offer.Price) * (HasTask(_session, GameEvents::BuyUpgrade, asksForIt) ? TASK_LEANING : 1);
}

// Only what is still to pay counts, so a pad moves forward as it is paid off. A task whose first
// parameter is zero or less fits any place of its point type.
float Shopper::OrderOf(const BuyablePoint& point) const {
    const auto asksForIt = [&](const GameTask& task) {
        return task.Config().PointType == point.Type() &&
               (task.GetParam1() <= 0 || task.GetParam1() == point.PlaceId());
    };
    return static_cast<float>(point.PriceLeft()) *
           (HasTask(_session, GameEvents::BuyPoint, asksForIt) ? TASK_LEANING : 1);
}

// The level is part of the key, so a point with the same id on another level has a memory of its
// own.
std::pair<int, int> Shopper::KeyOf(const Wish& counter) const {
    return {_session.Get<GameSystem>().Level(), counter.Point->ID()};
}

// The pads that open an upgrade window.
std::vector<Shopper::Wish> Shopper::Counters() const {
    std::vector<Wish> counters;
    for (const Ref<BasePointView>& point : _session.Get<PointsFactory>().GetPoints()) {
        Ref<InteractiveView> pad;
        if (point.As<UpgradePolicePointView>())
            pad = point->GetNode().GetComponentInChildren<InteractiveView>();
        else if (const auto stop = point.As<BusPoint>(); stop && stop->IsBought())
            pad = stop->UpgradeInteractive();
        // A pad that is not running is left out, so the bot is not sent to one that cannot serve
        // it yet.
        if (pad && pad->IsRunning())
            counters.push_back({.Point = point, .Pad = &pad->GetNode(), .IsUpgrade = true});
    }
    return counters;
}

void Shopper::AddUpgradeWishes(const Wish& counter, std::vector<Wish>& wishes) const {
    const auto seen = _seen.find(KeyOf(counter));
    // The bare counter has price 0 and order 0, which puts it ahead of everything with a positive
    // order. A fresh memory without offers adds no wish at all, so an exhausted window is left
    // alone until the memory expires.
    if (seen == _seen.end() || _session.Now() > seen->second.SeenAt + MEMORY_SECONDS)
        return wishes.push_back(counter); // a look costs nothing
    for (const Offer& offer : seen->second.Offers)
        wishes.push_back({counter.Point, counter.Pad, offer.Price, OrderOf(offer), true});
}

std::vector<Shopper::Wish> Shopper::Wishes() const {
    std::vector<Wish> wishes;
    for (const Ref<BasePointView>& point : _session.Get<PointsFactory>().GetPoints())
        if (const auto buyable = point.As<BuyablePoint>(); buyable && buyable->IsForSale())
            wishes.push_back({point, &buyable->BuyPad()->GetNode(), buyable->PriceLeft(), OrderOf(*buyable)});
    for (const Wish& counter : Counters())
        AddUpgradeWishes(counter, wishes);
    // Among equal orders the stable sort keeps pads for sale before upgrades, and each kind in the
    // order of the factory's points.
    std::stable_sort(wishes.begin(), wishes.end(), [](const Wish& a, const Wish& b) { return a.Order < b.Order; });
    return wishes;
}

std::optional<Shopper::Wish> Shopper::NextWish() const {
    const std::vector<Wish> wishes = Wishes();
    return wishes.empty() ? std::nullopt : std::optional(wishes.front());
}

// The window's pad is found by the player's position, within 0.7 units. If none is that near, no
// prices are noted and nothing is bought, though the visit still counts for HasBrowsedSince().
Ref<UpgradeRow> Shopper::Browse(const std::vector<Ref<UpgradeRow>>& rows) {
    _lastBrowsed = _session.Now();
    const Vec3 here = _session.Get<PlayerView>().Position();
    const std::vector<Wish> counters = Counters();
    const Wish* counter =
        FindIf(counters, [&](const Wish& wish) { return glm::distance(wish.Pad->Position(), here) < 0.7f; });
    if (!counter)
        return nullptr;

    // The old memory is replaced as a whole, so rows that have gone since the last visit are
    // forgotten.
    Memory& memory = _seen[KeyOf(*counter)] = {.SeenAt = _session.Now()};
    Ref<UpgradeRow> choice;
    float lowest = 0;
    for (const Ref<UpgradeRow>& row : rows) {
        const auto price = row->PriceOnOffer();
        if (!price)
            continue;
        // The offer is noted before the money is checked, so that Wishes() also knows the upgrades
        // to save for.
        const float order = OrderOf(memory.Offers.emplace_back(Offer{row->UpgradeType(), *price}));
        if (*price <= Money() && (!choice || order < lowest)) {
            choice = row;
            lowest = order;
        }
    }

    // Being here already, it also takes what is not quite next in line.
    constexpr float WHILE_HERE = 1.5f;
    // The list is made after the memory has been filled, so it holds the offers just seen.
    // Counters not yet looked into have price 0 and are skipped, or their order 0 would rule out
    // every purchase. If the next wish has order 100, a row of order 140 is taken and one of 160
    // is not. With nothing affordable, the choice is null either way.
    const std::vector<Wish> wishes = Wishes();
    const Wish* next = FindIf(wishes, [](const Wish& wish) { return wish.Price > 0; });
    return !next || lowest <= next->Order * WHILE_HERE ? choice : nullptr;
}

// Money plays no part here, only the order and whether the row is running. The pause between ads
// starts when a row is handed out, so a call that finds none does not use up the turn.
Ref<UpgradeRow> Shopper::WorthAnAd(const std::vector<Ref<UpgradeRow>>& rows) {
    if (_session.Now() < _nextAdAt || _session.Get<TutorialSystem>().IsPlaying())
        return nullptr;
    Ref<UpgradeRow> choice;
    float lowest = 0;
    for (const Ref<UpgradeRow>& row : rows) {
        const auto price = row->PriceOnOffer();
        const float order = price ? OrderOf(Offer{row->UpgradeType(), *price}) : 0;
        if (price && row->IsRunning() && (!choice || order < lowest)) {
            choice = row;
            lowest = order;
        }
    }
    if (choice)
        _nextAdAt = _session.Now() + SECONDS_BETWEEN_ADS;
    return choice;
}

} // namespace sh
