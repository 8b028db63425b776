#pragma once

#include "core/windows/BaseGamePlayElement.h"

namespace sh {

class BaseButton;

/// A HUD element whose button opens the window that goes with its kind.
class MainWindowButton : public BaseGamePlayElement {
public:
    void Describe(Fields& fields) override;
    void Init(WindowsSystem& windows) override;

private:
    void OnPressed();

    Ref<BaseButton> _button;
};

} // namespace sh
