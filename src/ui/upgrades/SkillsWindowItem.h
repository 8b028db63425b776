/*
 * Declares a skill row whose _type picks what it shows and sells. The game services it uses are
 * injected, and the price is kept from a redraw to the press that pays it.
 */
#pragma once

#include "core/enums/GameParamType.h"
#include "core/windows/BaseUIView.h"

namespace sh {

class BaseButton;
class GameBalanceConfigs;
class GameParam;
class GameParamFactory;
class GameSystem;
class PlayerView;
class Text;
class UIFactory;

/// One skill, bought step by step for money.
class SkillsWindowItem : public BaseUIView {
public:
    void Describe(Fields& fields) override;
    void Init();
    void Redraw();
    void OnPressedButton();

private:
    Ref<GameParam> CapacityLevel() const;
    void RedrawCapacity(float level);

    GameParamType _type = GameParamType::None;
    Ref<Text> _levelText, _priceText, _bonusText;
    Ref<BaseButton> _button;
    // Set by RedrawCapacity and charged by OnPressedButton; 0 until then.
    float _price = 0;

    Inject<GameSystem> _game{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<PlayerView> _player{this};
    Inject<UIFactory> _uiFactory{this};
};

} // namespace sh
