#pragma once

#include <cstdint>

#include "engine/scene/Container.h"

namespace sh {

/// The length of the current frame, and the time that has passed.
class Time : public Service {
public:
    /// A stall counts as no more than this.
    static constexpr float MAX_DELTA = 0.1f;

    float Scale = 1;

    float Delta() const { return _delta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    double Elapsed() const { return _elapsed; }
    double UnscaledElapsed() const { return _unscaledElapsed; }
    int64_t Frame() const { return _frame; }

    void Advance(float measuredDelta) {
        _unscaledDelta = measuredDelta < MAX_DELTA ? measuredDelta : MAX_DELTA;
        _delta = _unscaledDelta * Scale;
        _unscaledElapsed += _unscaledDelta;
        _elapsed += _delta;
        ++_frame;
    }

private:
    float _delta = 0;
    float _unscaledDelta = 0;
    double _elapsed = 0;
    double _unscaledElapsed = 0;
    int64_t _frame = 0;
};

} // namespace sh
