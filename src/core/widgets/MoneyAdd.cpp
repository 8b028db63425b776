/*
 * Runs a pop-up with two faces, a rising text and an unlocking panel, that share one node and one
 * tween. Each face begins with Hide, which stops the other and restores the resting state. Opening
 * and closing the panel go through events that Init connects to the tweens, so Init must come
 * before OpenPanel. A text and a closing panel both end in Hide.
 */
#include "core/widgets/MoneyAdd.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace sh {

SH_COMPONENT(MoneyAdd);

namespace {

constexpr float REST_SCALE = 0.2f;
constexpr float POP_TIME = 0.3f;
constexpr float FADE_TIME = 0.66f;
constexpr float RISE = 0.15f;
constexpr float PANEL_TIME = 0.66f;

// Changes one axis and rereads the others at each step, so two of these can run on different axes
// of one node, as CloseTween needs.
Tween ScaleAlong(Node& node, int axis, float to, float duration) {
    const auto get = [&node, axis] { return node.LocalScale()[axis]; };
    const auto set = [&node, axis](float value) {
        Vec3 scale = node.LocalScale();
        scale[axis] = value;
        node.SetLocalScale(scale);
    };
    return tween::To(node, get, set, to, duration);
}

/// From wherever the node is when it starts.
Tween Rise(Node& node, float height, float duration) {
    // The outer function runs at the start and captures the position; the inner one is applied at
    // each step. With a height of 0.15, t = 0.5 puts the node 0.075 up.
    return tween::Custom(node, duration, [&node, height]() -> TweenSystem::Apply {
        return [&node, height, from = node.Position()](float t) { node.SetPosition(from + UP * height * t); };
    });
}

} // namespace

void MoneyAdd::Describe(Fields& fields) {
    SH_FIELDS(fields, _moneyText, _keepPlayingObject, _keepPlayingText, _needLevelText);
    fields.Require({"moneyText", "keepPlayingObject", "keepPlayingText"});
}

void MoneyAdd::Init() {
    GetNode().SetLocalScale(REST_SCALE);
    OnOpenedPanel.Add(this, &MoneyAdd::OpenTween);
    OnClosedPanel.Add(this, &MoneyAdd::CloseTween);
    Show();
}

void MoneyAdd::Show() {
    _moneyText->SetActive(true);
    // The last text faded to alpha 0, so the colour has to be set again.
    _moneyText->SetColor(Color());
    SetActive(true);
}

// Works from either face and at any moment, since it stops the tween before it resets what the
// tween was changing.
void MoneyAdd::Hide() {
    _tween.Kill();
    GetNode().SetLocalScale(REST_SCALE);
    _keepPlayingObject->Deactivate();
    SetActive(false);
}

void MoneyAdd::ShowMoneyCount(std::string_view text) {
    ShowAnyText(fmt::format("+ {}$", text));
}

// It starts from hidden: an open panel would otherwise swell with the text.
void MoneyAdd::ShowAnyText(std::string_view text) {
    Hide();
    Show();
    _moneyText->SetText(text);
    // The pop takes 0.3 seconds, then the fade and the rise run together for 0.66, so the text
    // lasts 0.96 in all.
    _tween = Sequence(*this)
                 .Append(tween::Scale(GetNode(), 1, POP_TIME).SetEase(Ease::OutBack))
                 .Append(tween::Fade(*_moneyText, 0, FADE_TIME).SetEase(Ease::Linear))
                 .Join(Rise(GetNode(), RISE, FADE_TIME))
                 .OnComplete({this, &MoneyAdd::Hide});
}

void MoneyAdd::OpenPanel(Action& closed) {
    OnOpenedPanel();
    // The caller's action raises the event, so outside listeners hear of the closing as well as
    // CloseTween.
    closed = {this, [this] { OnClosedPanel(); }};
}

void MoneyAdd::SetNeedLevel(int level) {
    // Optional, unlike the other parts, as Require does not name it.
    if (_needLevelText)
        _needLevelText->SetText(std::to_string(level));
    SetNeedLevel(fmt::format("达到等级 <size=150%><color=#E55000>{}</color></size> 解锁", level));
}

void MoneyAdd::SetNeedLevel(std::string_view text) {
    _keepPlayingText->SetText(text);
}

void MoneyAdd::OpenTween() {
    Hide();
    SetActive(true);
    _moneyText->SetActive(false);
    _keepPlayingObject->Activate();
    // Begins with no width and full height, so the panel unfolds sideways.
    _keepPlayingObject->SetLocalScale(Vec3(0, 1, 1));
    _tween = ScaleAlong(*_keepPlayingObject, 0, 1, PANEL_TIME).SetEase(Ease::OutBack);
}

void MoneyAdd::CloseTween() {
    // A text may have taken the pop-up over since the panel opened.
    if (!_keepPlayingObject->ActiveSelf())
        return;
    // The opening may still be widening the panel and would work against the closing.
    _tween.Kill();
    // Height is gone after 0.33 seconds and width after 0.66, when Hide runs.
    _tween = Sequence(*this)
                 .Append(ScaleAlong(*_keepPlayingObject, 0, 0, PANEL_TIME).SetEase(Ease::InBack))
                 .Join(ScaleAlong(*_keepPlayingObject, 1, 0, PANEL_TIME / 2).SetEase(Ease::InBack))
                 .OnComplete({this, &MoneyAdd::Hide});
}

} // namespace sh
