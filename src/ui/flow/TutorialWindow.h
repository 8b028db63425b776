#pragma once

#include "core/windows/BaseWindow.h"

namespace sh {

class Text;

/// The tutorial's tip. The tutorial shows and hides it itself, past the window queue.
class TutorialWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;

    using BaseWindow::Open;
    void Open(const std::string& text);
    void Close() override { SetActive(false); }

private:
    Ref<Text> _tipText;
};

} // namespace sh
