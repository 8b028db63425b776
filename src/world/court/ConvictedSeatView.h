#pragma once

#include "world/seats/SeatView.h"

namespace sh {

class ClipAnimation;

/// A place on a bench of the court, or in front of a judge.
class ConvictedSeatView : public SeatView {
public:
    void Describe(Fields& fields) override;
    void Show() override;

private:
    Ref<ClipAnimation> _animation;
};

} // namespace sh
