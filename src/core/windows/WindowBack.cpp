#include "core/windows/WindowBack.h"

#include "core/windows/CloseWindowButton.h"

namespace sh {

SH_COMPONENT(WindowBack);

void WindowBack::Init(CloseWindowButton& closeButton) {
    _closeWindowButton = &closeButton;
    GetNode().GetComponent<BaseButton>()->SetCallback({this, &WindowBack::OnPressedClose});
}

// A window that hides its close button wants an answer, and a tap beside it is none.
void WindowBack::OnPressedClose() {
    if (_closeWindowButton->IsRunning())
        _closeWindowButton->OnClick();
}

} // namespace sh
