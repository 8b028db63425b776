#pragma once

#include "core/BaseView.h"
#include "core/enums/PointType.h"

namespace sh {

/// Labels an object of a level with the point that it belongs to.
class PointIdentifier : public BaseView {
public:
    PointType Type = PointType::None;
    int Id = 0;

    void Describe(Fields& fields) override;
};

} // namespace sh
