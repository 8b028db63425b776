#pragma once

#include "core/windows/BaseWindow.h"

namespace sh {

class PlayerInputSystem;

/// Welcomes the player to a new location, and holds them still meanwhile.
class NextLevelWindow : public BaseWindow {
public:
    void Open(const Arguments& list) override;
    void InternalClose() override;

private:
    Inject<PlayerInputSystem> _input{this};
};

} // namespace sh
