#pragma once

#include "core/widgets/WorldWidget.h"
#include "engine/anim/Tween.h"

namespace sh {

class Text;

/// The world's one pop-up: a rising text, or a panel that says what unlocks a point.
class MoneyAdd : public WorldWidget {
public:
    using Pool = PoolOf<MoneyAdd>;

    Event<> OnOpenedPanel;
    Event<> OnClosedPanel;

    void Describe(Fields& fields) override;
    void Init() override;
    void Reset() override { Hide(); }
    void Show();
    void Hide();

    void ShowMoneyCount(std::string_view text);
    void ShowAnyText(std::string_view text);

    /// Calling `closed` closes the panel.
    void OpenPanel(Action& closed);
    void SetNeedLevel(int level);
    void SetNeedLevel(std::string_view text);

private:
    void OpenTween();
    void CloseTween();

    Ref<Text> _moneyText;
    Ref<Node> _keepPlayingObject;
    Ref<Text> _keepPlayingText;
    Ref<Text> _needLevelText;
    Tween _tween;
};

} // namespace sh
