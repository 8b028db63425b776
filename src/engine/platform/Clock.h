/*
 * Puts the current time behind an interface, so that callers work the same on a real clock or on
 * one set by hand.
 */
#pragma once

#include "engine/platform/DateTime.h"

namespace sh {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
};

/// Moves only when told to. Its local time is UTC.
class ManualClock final : public IClock {
public:
    DateTime Now{DateTime::Parts{2026, 1, 1, 12}};

    // A negative amount turns the clock back.
    void Advance(double seconds) { Now = Now.AddSeconds(seconds); }
    DateTime UtcNow() const override { return Now; }
    DateTime LocalNow() const override { return Now; }
};

} // namespace sh
