#pragma once

#include "core/windows/BaseUIView.h"

namespace sh {

class CloseWindowButton;

/// Lets a tap beside a window press its close button.
class WindowBack : public BaseUIView {
public:
    void Init(CloseWindowButton& closeButton);
    void OnPressedClose();

private:
    Ref<CloseWindowButton> _closeWindowButton;
};

} // namespace sh
