#pragma once

#include "core/BaseView.h"
#include "core/enums/UnitSkinType.h"

namespace sh {

/// Marks a part of a unit's model as belonging to one look.
class CustomUnitSkin : public BaseView {
public:
    void Describe(Fields& fields) override;
    UnitSkinType Type() const { return _type; }

private:
    UnitSkinType _type = UnitSkinType::None;
};

} // namespace sh
