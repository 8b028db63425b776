#pragma once

#include <map>
#include <optional>

#include "playtest/Thumb.h"
#include "playtest/bot/ErrandFinder.h"
#include "playtest/bot/Goals.h"
#include "playtest/bot/WindowTapper.h"

namespace sh {

/// Plays like a keen player, who watches a rewarded ad only now and then for an upgrade. It may look at anything, but
/// acts only through the pointer.
class Bot {
public:
    explicit Bot(Session& session) : _session(session) {}

    void Play(double seconds);
    /// False when the time ran out first.
    bool PlayUntil(double seconds, const Goal& goal);

    /// Its move for the coming frame, for a caller who steps the game itself.
    void Act();

    /// From now on it leaves the helicopter waiting.
    void StayOnThisLevel() { _restsUntil[std::string(ErrandFinder::FLIGHT)] = HUGE_VAL; }
    /// From now on it only calms angry prisoners and closes windows, and leaves the rest to the staff.
    void LeaveWorkToStaff() { _onlyCalms = true; }
    /// From now on it pays no heed to the tutorial's arrows, finger and tips, and buys what it likes.
    void IgnoreTheTutorial() {
        _followsTutorial = false;
        _windows.IgnoreTheFinger();
    }
    const std::string& LastErrand() const { return _errand.Name; }

private:
    void ChooseErrand();
    void RunErrand();
    void EndErrand(double restSeconds);

    Session& _session;
    Thumb _thumb{_session};
    Shopper _shopper{_session};
    WindowTapper _windows{_session, _thumb, _shopper};

    Errand _errand;
    bool _isBusy = false;
    bool _onlyCalms = false;
    bool _followsTutorial = true;
    double _startedAt = 0;
    std::optional<double> _arrivedAt;
    double _nextChoiceAt = 0;
    /// By errand name: one that led nowhere is left alone for a while.
    std::map<std::string, double> _restsUntil;
};

} // namespace sh
