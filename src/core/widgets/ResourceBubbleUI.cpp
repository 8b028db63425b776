/*
 * Flies one icon from a start to a target in a chain where each step's completion starts the next:
 * a burst outwards, the flight to the target, then a shrink and fade. Hide ends the chain and
 * raises OnFinished.
 */
#include "core/widgets/ResourceBubbleUI.h"

#include "core/tools/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace sh {

SH_COMPONENT(ResourceBubbleUI);

namespace {

constexpr float BURST_RADIUS = 100;
constexpr float FLIGHT_SCALE = 0.7f;
constexpr float END_SCALE = 0.1f;
constexpr float FADE_DELAY = 0.1f;

} // namespace

void ResourceBubbleUI::Describe(Fields& fields) {
    SH_FIELDS(fields, _icon, _firstPhaseDuration, _secondPhaseDelay, _secondPhaseDuration);
    fields.Require({"icon"});
}

void ResourceBubbleUI::SetConfig(Node& parent, Vec2 startPos, Vec2 targetPos, Sprite icon, float delay) {
    GetNode().SetParent(parent, Keep::Local);
    GetNode().SetPosition(Vec3(startPos, 0));
    GetNode().SetLocalScale(FLIGHT_SCALE);
    _icon->SetSprite(icon);
    // Shrink fades the icon to 0, so a reused one needs its colour back.
    _icon->SetColor(Color());
    _targetPos = targetPos;
    // The burst ends at a random point within 100 units of the start, which scatters icons
    // launched together.
    Fly(startPos + Random::InsideUnitCircle() * BURST_RADIUS, _firstPhaseDuration, delay, Ease::OutCubic,
        {this, &ResourceBubbleUI::FlyToTarget});
}

// Both flights use the manual clock, so they advance only when it is driven; Shrink does not ask
// for it.
void ResourceBubbleUI::Fly(Vec2 to, float duration, float delay, Ease ease, Action then) {
    _tween = tween::Move(GetNode(), Vec3(to, 0), duration)
                 .SetDelay(delay)
                 .SetEase(ease)
                 .SetClock(TweenClock::Manual)
                 .OnComplete(std::move(then));
}

void ResourceBubbleUI::FlyToTarget() {
    Fly(_targetPos, _secondPhaseDuration, _secondPhaseDelay, Ease::InCubic, {this, &ResourceBubbleUI::Shrink});
}

void ResourceBubbleUI::Shrink() {
    tween::Scale(GetNode(), END_SCALE, _secondPhaseDuration)
        .SetEase(Ease::InBack)
        .OnComplete({this, &ResourceBubbleUI::Hide});
    tween::Fade(*_icon, 0, _secondPhaseDuration).SetDelay(FADE_DELAY);
}

// Leaves the node active and in place.
void ResourceBubbleUI::Hide() {
    _tween.Kill();
    OnFinished(*this);
}

} // namespace sh
