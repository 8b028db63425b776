/*
 * Plays by errands: each call of Act lets the window tapper go first, then picks an errand if none
 * is running, and steers towards it. The chosen errand stays in _errand while _isBusy is set,
 * until it is done, takes too long or leads nowhere. EndErrand then notes under its name when it
 * may be chosen again.
 */
#include "playtest/bot/Bot.h"

#include "core/state/GameSystem.h"
#include "playtest/Session.h"
#include "world/player/PlayerInputSystem.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

constexpr double THINKING_SECONDS = 0.25;
constexpr double LONGEST_WALK_SECONDS = 40;
constexpr double REST_AFTER_FAILURE = 8;
/// What any errand costs besides the walk, as a distance.
constexpr float OVERHEAD = 4;
/// Pads act on being entered, so one that the player already stands on is left by this much first.
constexpr float STEP_BACK = 0.9f;

} // namespace

void Bot::Play(double seconds) {
    PlayUntil(seconds, [] { return false; });
}

bool Bot::PlayUntil(double seconds, const Goal& goal) {
    // The goal is tested before the move, so one that is already met costs no step.
    const bool reached = _session.WaitUntil(seconds, [&] {
        if (goal())
            return true;
        Act();
        return false;
    });
    _thumb.Lift();
    return reached;
}

void Bot::Act() {
    // A running errand is only interrupted here; its time limits run on.
    if (_windows.Act() || _session.Get<GameSystem>().GamePaused() || _session.Get<PlayerInputSystem>().IsBlocked()) {
        _thumb.Lift();
        return;
    }
    if (!_isBusy && _session.Now() >= _nextChoiceAt)
        ChooseErrand();
    if (_isBusy)
        RunErrand();
}

void Bot::ChooseErrand() {
    const double now = _session.Now();
    const Vec2 here = Flat(_session.Get<PlayerView>().Position());
    ErrandFinder finder(_session, _shopper, _followsTutorial);
    float best = 0;
    for (Errand& errand : _onlyCalms ? finder.FindCalming() : finder.FindAll()) {
        // Worth per distance: 10 at distance 1 scores 10 / 5 = 2, while 40 at distance 12 scores
        // 40 / 16 = 2.5 and wins.
        const float score = errand.Worth / (OVERHEAD + glm::distance(here, Flat(errand.Place->Position())));
        // A name not seen before gets 0 from the map and is free at once. On a tie the earlier
        // errand stays.
        if (score > best && _restsUntil[errand.Name] <= now) {
            best = score;
            _errand = std::move(errand);
            _isBusy = true;
        }
    }
    _nextChoiceAt = now + THINKING_SECONDS;
    _startedAt = now;
    _arrivedAt.reset();
    if (!_isBusy)
        return;
    _thumb.Avoid(finder.PlacesToAvoid(*_errand.Place));
    Log::Debug("Bot at {:.1f} s: {}", now, _errand.Name);
}

void Bot::RunErrand() {
    const double now = _session.Now();
    if (!_errand.Place || _errand.IsDone())
        return EndErrand(0);

    const Vec2 place = Flat(_errand.Place->Position());
    // Arrived at 10 s with a patience of 5, the bot steps back after 15 s and gives up after 17 s
    // at the latest.
    if (_arrivedAt && now > *_arrivedAt + _errand.Patience) {
        if (_thumb.SteerTo(place - Vec2(0, STEP_BACK)) || now > *_arrivedAt + _errand.Patience + 2)
            EndErrand(REST_AFTER_FAILURE);
    } else if (_thumb.SteerTo(place)) {
        // Keeps the first arrival, so drifting off the pad and back does not prolong the wait.
        _arrivedAt = _arrivedAt.value_or(now);
    } else if (!_arrivedAt && now > _startedAt + LONGEST_WALK_SECONDS) {
        EndErrand(REST_AFTER_FAILURE);
    }
}

void Bot::EndErrand(double restSeconds) {
    if (restSeconds > 0)
        Log::Debug("Bot at {:.1f} s: gave up {}", _session.Now(), _errand.Name);
    _restsUntil[_errand.Name] = _session.Now() + restSeconds;
    _isBusy = false;
    _thumb.Lift();
}

} // namespace sh
