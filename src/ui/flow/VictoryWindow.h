#pragma once

#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class GameSystem;
class LevelSystem;
class Text;

/// Pays the amount that it is opened with, and goes on to the next level.
class VictoryWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;

private:
    void OnPressedPlay();

    Ref<Text> _rewardText;
    Ref<BaseButton> _playButton;
    int _soft = 0;

    Inject<GameSystem> _game{this};
    Inject<LevelSystem> _levels{this};
};

} // namespace sh
