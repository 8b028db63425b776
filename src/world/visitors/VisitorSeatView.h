#pragma once

#include "world/seats/SeatView.h"

namespace sh {

class AIUnit;

/// The chair in front of a visitors' desk.
class VisitorSeatView : public SeatView {
public:
    void SetParent(AIUnit& unit);
};

} // namespace sh
