/*
 * Drives a pooled balloon that holds either a picture or a text. Show and ShowText both go through
 * Reveal, which switches one part off as it turns the other on, and both set the size of the
 * shared background, so either can follow the other. Reset returns the parts that owners change to
 * a neutral state. The shake is a separate endless tween that runs until StopShake.
 */
#include "core/widgets/Bubble.h"

#include "core/config/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(Bubble);

namespace {

constexpr float SHAKE_TIME = 1.5f;
constexpr float SHAKE_DELAY = 2;

constexpr float TEXT_POP_SCALE = 0.5f;
constexpr float TEXT_POP_TIME = 0.3f;
constexpr float ONE_LINE_HEIGHT = 12.6f;
const Vec2 TEXT_PADDING{10, 6};

} // namespace

void Bubble::Describe(Fields& fields) {
    SH_FIELDS(fields, _power, _vibro, _randomes, _maxTextWidth, _size, _sizePrisoner, _material, _material2,
              _defaultMaterial);
    SH_FIELDS(fields, _textBg, _textContainer, _textContainerImg, _text, _imageBG, _imageBG2);
    fields.Require({"textBg", "textContainer", "textContainerImg", "text"});
}

// Keeps the template's background size, because ShowText overwrites it and Show has to put it
// back.
void Bubble::Construct() {
    _pictureBgSize = _textBg->SizeDelta();
}

void Bubble::Init() {
    GetNode().SetLocalScale(1);
}

// Not every owner sets all of these, and none wants what the last one left.
void Bubble::Reset() {
    SetActive(false);
    _textBg->GetNode().SetLocalPosition(Vec3(0));
    StopShake();
    SetBackgroundsActive(true);
}

void Bubble::Show(std::string_view spriteName, bool oneColored) {
    Show(_gameResources->GetSprite(spriteName), oneColored);
}

void Bubble::Show(Sprite sprite, bool oneColored) {
    const std::string_view name = sprite.Name();
    // Visitor resources appear without backgrounds and prisoners with them. Other sprites leave
    // the backgrounds as they were.
    const bool isForVisitor = name == "Res6" || name == "Res7";
    const bool isResource = isForVisitor || name == "Res3" || name == "Res5";
    const bool isPrisoner = name == "Prisoner1" || name == "Prisoner2" || name == "Convicted";

    const Color tint = !isPrisoner ? _defaultMaterial : name == "Prisoner1" ? _material : _material2;
    // Resources are tinted whatever the caller asks, while prisoners and other sprites are tinted
    // only with oneColored. "Prisoner1" without it keeps its own colours.
    _textContainerImg->SetColor(oneColored || isResource ? tint : Color());
    _textContainerImg->SetSprite(sprite);
    // A bubble that showed a text would otherwise keep a background sized to that text.
    _textBg->SetSizeDelta(_pictureBgSize);
    _textBg->GetNode().SetLocalScale(isResource ? _size : _sizePrisoner);
    if (isForVisitor || isPrisoner)
        SetBackgroundsActive(isPrisoner);
    // Hides the text part too, which a bubble that showed a text would otherwise keep beside the picture.
    Reveal(true);
}

void Bubble::ShowText(std::string_view message) {
    Reveal(false);
    _text->SetText(message);
    _textContainer->SetLocalScale(TEXT_POP_SCALE);
    tween::Scale(*_textContainer, 1, TEXT_POP_TIME);

    // A text of width 50 fits the default limit of 75 and gets a 60 by 12.6 background. One of
    // width 200 is wrapped at 75, and its background is 85 wide and 6 taller than the text. A
    // width of exactly 75 already takes the wrapping path.
    const float width = _text->PreferredWidth();
    const bool fitsOneLine = width < _maxTextWidth;
    _text->SetFitWidth(fitsOneLine);
    if (!fitsOneLine)
        _text->GetRectTransform().SetSize({_maxTextWidth, TEXT_PADDING.y});
    // Read after the width is fixed, because the height depends on where the lines break.
    const float height = fitsOneLine ? ONE_LINE_HEIGHT : _text->PreferredHeight() + TEXT_PADDING.y;
    _textBg->SetSizeDelta({std::min(width, _maxTextWidth) + TEXT_PADDING.x, height});
}

void Bubble::Reveal(bool picture) {
    _textContainerImg->SetActive(picture);
    _textContainer->SetActive(!picture);
    _textBg->SetActive(true);
    SetActive(true);
}

void Bubble::UpdatePosition(Vec3 position, Vec3 bgPos) {
    WorldWidget::UpdatePosition(position);
    _textBg->GetNode().SetLocalPosition(bgPos);
}

void Bubble::HideBG() {
    if (_imageBG)
        _imageBG->Deactivate();
}

// Hides both backgrounds, where HideBG hides the first alone. Either may be unset.
void Bubble::HideBG2() {
    SetBackgroundsActive(false);
}

void Bubble::SetBackgroundsActive(bool active) {
    for (const Ref<Node>& background : {_imageBG, _imageBG2})
        if (background)
            background->SetActive(active);
}

void Bubble::PlayShake() {
    // Ends the previous shake first, so repeated calls never stack and each starts upright.
    StopShake();
    _shakeTween = tween::ShakeRotation(_textBg->GetNode(), Vec3(_power), SHAKE_TIME, _vibro, _randomes)
                      .SetDelay(SHAKE_DELAY)
                      .SetEase(Ease::Linear)
                      .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
}

void Bubble::StopShake() {
    _shakeTween.Kill();
    // A shake can be cut off mid-swing, so the tilt it reached is cleared here.
    _textBg->GetNode().SetLocalRotation(NO_ROTATION);
}

} // namespace sh
