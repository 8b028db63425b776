#pragma once

#include <string_view>

#include "core/Interfaces.h"
#include "core/enums/EmotionState.h"
#include "engine/scene/Component.h"

namespace sh {

class AIUnit;
class Bubble;
class GameProgress;
class GameProgressFactory;
class UIFactory;

/// The bubble over a client's head: where he should be taken, or how he feels.
class ClientMood : public Component, public IGameProgress {
public:
    /// Takes a bubble, showing that sprite.
    void Prepare(std::string_view sprite);
    void Release();

    /// From now on he cries every so often while he is left on his bench.
    void StartWaiting();
    void StopWaiting();

    void FollowUnit();
    void HideBubble();
    void Rage();
    void CalmDown();
    void Smile();

protected:
    void Construct() override;

private:
    void ShowEmoji(EmotionState emotion);
    void OnSad();
    void OnHideEmoji();

    Inject<GameProgressFactory> _progresses{this};
    Inject<UIFactory> _uiFactory{this};

    Ref<AIUnit> _unit;
    Ref<Bubble> _bubble;
    Ref<GameProgress> _sadProgress;
    Ref<GameProgress> _hideEmojiProgress;
};

} // namespace sh
