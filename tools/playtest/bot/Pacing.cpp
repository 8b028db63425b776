/*
 * Keeps a timeline of one game from two sources: a look at the game's state on every frame, and
 * the purchase events that pass through analytics. The constructor hooks up both, and Report()
 * sums up what they have gathered. A milestone is written the first time its condition holds and
 * stays as it is from then on, while purchases pile up in the order in which they are made.
 */
#include "playtest/bot/Pacing.h"

#include "core/params/GameParam.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "playtest/Session.h"
#include "services/analytics/AnalyticsSystem.h"
#include "world/helicopter/CopterPointView.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

/// Hears the purchases as analytics does.
class PurchaseListener : public IAnalyticsWrapper {
public:
    explicit PurchaseListener(Callback<bool> onPurchase) : _onPurchase(std::move(onPurchase)) {}

    // Other events are dropped. The flag handed on tells an upgrade (true) from a pad (false).
    void SendEvent(GameEvents eventType, const Arguments&) override {
        if (eventType == GameEvents::BuyPoint || eventType == GameEvents::BuyUpgrade)
            _onPurchase(eventType == GameEvents::BuyUpgrade);
    }

private:
    Callback<bool> _onPurchase;
};

// A milestone not yet reached gives an empty value, which keeps it apart from one reached at
// second 0.
Json Seconds(std::optional<double> time) {
    return time ? Json(RoundToInt(*time)) : Json();
}

} // namespace

Pacing::Pacing(Session& session) : _session(session) {
    _session.OnFrame.Add(this, &Pacing::OnFrame);
    _session.Get<AnalyticsSystem>().AddWrapper(
        std::make_unique<PurchaseListener>(Callback<bool>(this, &Pacing::OnPurchase)));
}

void Pacing::OnFrame() {
    const double now = _session.Now();
    GameSystem& game = _session.Get<GameSystem>();
    // Nothing is sampled during a pause, _lastSoft included, so the next comparison is with the
    // last frame that was not paused.
    if (game.GamePaused())
        return;
    const int soft = game.Soft()->IntValue();
    // The -1 in _lastSoft means that there is no sample yet, which keeps the starting balance from
    // counting as a gain. With 50 at the start, the first frame only stores 50, and a later rise
    // to 60 sets the time.
    if (!_firstMoney && _lastSoft >= 0 && soft > _lastSoft)
        _firstMoney = now;
    _lastSoft = soft;

    const GameFlags& flags = _session.Get<GameFlags>();
    if (!_mainTutorial && flags.Has(GameFlag::TutorialSaveStep14) && flags.Has(GameFlag::TutorialFinished))
        _mainTutorial = now;
    if (!_flight && game.Level() > 1)
        _flight = now;
    // The points are searched only until a helipad is ready or the level has gone up. As _flight
    // is set just above, a helipad first seen ready in that same frame is not noted.
    if (!_helicopterOpened && !_flight)
        for (const Ref<BasePointView>& point : _session.Get<PointsFactory>().GetPoints())
            if (const auto helipad = point.As<CopterPointView>(); helipad && helipad->CanMoveAway())
                _helicopterOpened = now;
}

void Pacing::OnPurchase(bool isUpgrade) {
    _purchases.push_back({_session.Now(), _session.Get<GameSystem>().Level(), isUpgrade});
}

int Pacing::PadsBought(int level) const {
    return static_cast<int>(std::count_if(_purchases.begin(), _purchases.end(), [&](const Purchase& purchase) {
        return purchase.Level == level && !purchase.IsUpgrade;
    }));
}

// Pairs compare by length first and then by end, so of two equal waits the later one is kept.
// Purchases at 10, 50 and 70 s give waits of 10, 40 and 20 s, and the result is {40, 50}. Without
// purchases it is {0, 0}.
std::pair<double, double> Pacing::LongestWait() const {
    std::pair<double, double> longest{0, 0};
    double previous = 0;
    for (const Purchase& purchase : _purchases) {
        longest = std::max(longest, {purchase.Time - previous, purchase.Time});
        previous = purchase.Time;
    }
    return longest;
}

Json Pacing::Report() const {
    const auto [wait, endedAt] = LongestWait();
    return Json::Object({{"firstMoney", Seconds(_firstMoney)},
                         {"mainTutorial", Seconds(_mainTutorial)},
                         {"helicopterOpened", Seconds(_helicopterOpened)},
                         {"flight", Seconds(_flight)},
                         {"padsLevel1", PadsBought(1)},
                         {"padsLevel2", PadsBought(2)},
                         {"purchases", static_cast<int>(_purchases.size())},
                         {"longestWait", RoundToInt(wait)},
                         {"longestWaitEnded", RoundToInt(endedAt)}});
}

} // namespace sh
