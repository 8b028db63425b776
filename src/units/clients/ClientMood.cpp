/*
 * Shows a client's feelings in a bubble, which Prepare has to take before the other calls can show
 * anything. While he waits, two timers work together: one brings out the crying face, and the
 * other puts the sprite of his skin back. Rage, CalmDown and Smile use the same bubble but do not
 * touch the timers.
 */
#include "units/clients/ClientMood.h"

#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "core/tools/Random.h"
#include "core/widgets/Bubble.h"
#include "core/widgets/UIFactory.h"
#include "units/clients/AIUnit.h"
#include "world/cells/BasePrisonCell.h"

namespace sh {

SH_COMPONENT(ClientMood);

namespace {

const Vec3 BALLOON_OFFSET{-0.102f, 0.32f, -0.356f};
// Whole seconds, drawn once for each prisoner.
constexpr int MIN_PATIENCE = 12, MAX_PATIENCE = 30;
// Even the longest cry, 10, is shorter than the least patience, 12, so the face is gone before he
// can cry again.
constexpr int MIN_CRY = 3, MAX_CRY = 10;

} // namespace

void ClientMood::Construct() {
    _unit = GetNode().GetComponent<AIUnit>();
}

void ClientMood::Prepare(std::string_view sprite) {
    _bubble = _uiFactory->SpawnBubble();
    _bubble->SetActive(true);
    _bubble->Show(sprite, true);
    _bubble->HideBG();
    FollowUnit();
}

void ClientMood::Release() {
    // The field is emptied as the bubble is given back, so FollowUnit and HideBubble do nothing
    // afterwards.
    _uiFactory->RemoveBubble(std::exchange(_bubble, nullptr));
    _progresses->RemoveProgresses(this);
}

void ClientMood::FollowUnit() {
    if (_bubble && _bubble->IsRunning())
        _bubble->UpdatePosition(Position(), BALLOON_OFFSET);
}

void ClientMood::HideBubble() {
    if (_bubble)
        _bubble->SetActive(false);
}

void ClientMood::StartWaiting() {
    const auto createTimer = [this](GameParamType type, int seconds) {
        return _progresses->CreateProgress(this, type, static_cast<float>(seconds), true);
    };
    _sadProgress = createTimer(GameParamType::SadTimer, Random::Range(MIN_PATIENCE, MAX_PATIENCE));
    _sadProgress->CompletedEvent.Add(this, &ClientMood::OnSad);
    _hideEmojiProgress = createTimer(GameParamType::HideEmojiTimer, Random::Range(MIN_CRY, MAX_CRY))->Pause();
    _hideEmojiProgress->CompletedEvent.Add(this, &ClientMood::OnHideEmoji);
}

void ClientMood::StopWaiting() {
    _progresses->RemoveProgresses(this);
    HideBubble();
}

void ClientMood::OnSad() {
    // The timer may complete after he has left the bench or got a cell; then he must not cry.
    if (_unit->State() != UnitState::Waiting || _unit->CurrentCell())
        return;
    _hideEmojiProgress->Play();
    ShowEmoji(EmotionState::SadCry);
}

void ClientMood::OnHideEmoji() {
    _bubble->Show(NameOf(_unit->Skin()), true);
    _unit->SetEmojiState(EmotionState::None, _bubble);
    // Rewound and stopped, so that the next cry gets its full length: with a patience of 20 and a
    // cry of 5 he cries from 20 to 25 and again from 40.
    _hideEmojiProgress->Reset()->Pause();
}

void ClientMood::Rage() {
    ShowEmoji(EmotionState::Angry);
    _bubble->PlayShake();
}

void ClientMood::CalmDown() {
    _bubble->StopShake();
    _unit->SetEmojiState(EmotionState::None, _bubble);
}

void ClientMood::Smile() {
    ShowEmoji(EmotionState::BigSmile);
}

// A hidden bubble does not follow its unit, so it has to catch up.
void ClientMood::ShowEmoji(EmotionState emotion) {
    _unit->SetEmojiState(emotion, _bubble);
    // Comes after the emoji is set, because FollowUnit moves only a running bubble.
    FollowUnit();
}

} // namespace sh
