#include "core/windows/WindowBack.h"

#include "core/windows/CloseWindowButton.h"
#include "engine/base/Log.h"

namespace sh {

SH_COMPONENT(WindowBack);

void WindowBack::Init(CloseWindowButton& closeButton) {
    _button = GetNode().GetComponent<BaseButton>();
    // A backdrop without a button of its own is only a picture, and must not stop its window's set-up.
    if (!_button) {
        Log::Warning("The backdrop {} has no button", GetNode().Name());
        return;
    }
    _button->Callback = {this, &WindowBack::OnPressedClose};
    _closeWindowButton = &closeButton;
}

void WindowBack::OnPressedClose() {
    _closeWindowButton->OnClick();
}

} // namespace sh
