#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sh {

class BaseWindow;
class Session;
class Shopper;
class Thumb;
struct ButtonOnScreen;

/// The bot's dealings with the interface: it taps where the tutorial points, takes what is free, now and then watches
/// an ad for an upgrade, and closes the rest.
class WindowTapper {
public:
    WindowTapper(Session& session, Thumb& thumb, Shopper& shopper)
        : _session(session), _thumb(thumb), _shopper(shopper) {}

    /// True while the interface needs the thumb.
    bool Act();
    void IgnoreTheFinger() { _followsFinger = false; }

private:
    using Buttons = std::vector<ButtonOnScreen>;

    Ref<BaseWindow> FrontWindow() const;
    const ButtonOnScreen* Choose(const Buttons& buttons, BaseWindow& window);

    Session& _session;
    Thumb& _thumb;
    Shopper& _shopper;
    double _nextLookAt = 0;
    bool _isBusy = false;
    bool _followsFinger = true;
};

} // namespace sh
