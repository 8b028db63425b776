/*
 * Declares the start window, whose texts mirror game params held by the game system. The params
 * are looked up by type when needed and are not stored here.
 */
#pragma once

#include "core/enums/GameParamType.h"
#include "core/windows/BaseWindow.h"

namespace sh {

class BaseButton;
class GameParam;
class GameParamFactory;
class GameSystem;
class LevelSystem;
class Text;

/// A start screen with a play button.
class MainWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;
    void Close() override;

    void UpdateCurrency();
    void UpdateLevelText();

private:
    // Gives a reference, so the param must exist for the type asked.
    GameParam& Param(GameParamType type) const;
    void OnPressedPlay();

    Ref<Text> _softText, _hardText, _levelText;
    Ref<BaseButton> _playButton;

    Inject<GameSystem> _game{this};
    Inject<GameParamFactory> _params{this};
    Inject<LevelSystem> _levels{this};
};

} // namespace sh
