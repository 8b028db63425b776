#pragma once

#include "world/points/BasePointView.h"

namespace sh {

/// Where released prisoners leave the level.
class BaseExitPoint : public BasePointView {
public:
    void SetConfig(const BasePointConfig& config) override;
};

} // namespace sh
