#pragma once

#include "core/windows/BaseUIView.h"

namespace sh {

class Image;

/// One level pip of an upgrade.
class UiUpgradeIndicator : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    /// Fills the pip, whatever it is asked.
    void ChangeColor(bool isFill);

private:
    Ref<Image> _icon;
    Color _defaultColor, _fillColor;
};

} // namespace sh
