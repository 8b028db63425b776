#pragma once

#include "core/enums/GameParamType.h"
#include "core/windows/BaseUIView.h"

namespace sh {

class Text;

/// A count with the icon of what is counted.
class ResourceItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;

    GameParamType Type() const { return _type; }
    void Redraw(int count);

private:
    GameParamType _type = GameParamType::None;
    Ref<Text> _text;
};

} // namespace sh
