#include "ui/flow/NextLevelWindow.h"

#include "world/player/PlayerInputSystem.h"

namespace sh {

SH_COMPONENT(NextLevelWindow);

void NextLevelWindow::Open(const Arguments&) {
    _input->InputOff();
    BaseWindow::Open({});
}

// Here and not in Close, which the window manager passes by when it closes all windows.
void NextLevelWindow::InternalClose() {
    SetActive(false);
    _input->InputOn();
    BaseWindow::InternalClose();
}

} // namespace sh
