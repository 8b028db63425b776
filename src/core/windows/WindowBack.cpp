#include "core/windows/WindowBack.h"

#include "core/windows/CloseWindowButton.h"

namespace sh {

SH_COMPONENT(WindowBack);

void WindowBack::Init(CloseWindowButton& closeButton) {
    _closeWindowButton = &closeButton;
    GetNode().GetComponent<BaseButton>()->SetCallback({this, &WindowBack::OnPressedClose});
}

void WindowBack::OnPressedClose() {
    if (_closeWindowButton->IsRunning())
        _closeWindowButton->OnClick();
}

} // namespace sh
