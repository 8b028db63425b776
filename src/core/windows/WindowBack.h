#pragma once

#include "core/windows/BaseUIView.h"

namespace sh {

class BaseButton;
class CloseWindowButton;

/// Lets a tap beside a window press its close button.
class WindowBack : public BaseUIView {
public:
    void Init(CloseWindowButton& closeButton);
    void OnPressedClose();

private:
    Ref<BaseButton> _button;
    Ref<CloseWindowButton> _closeWindowButton;
};

} // namespace sh
