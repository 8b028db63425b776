#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace sh {

class GameCamera;
class GuidanceArrow;
class PlayerArrow;
class PlayerView;
class SceneData;
class TargetArrow;
class WindowsSystem;

/// Where the arrows point. Without a target they are hidden.
struct ArrowAim {
    Ref<Node> Target{};
    Vec3 Offset{0};
};

/// All that a step shows: the tip, the arrows, the finger and a camera look. Arrows and finger are given as questions
/// that are asked again and again, so that they stay right whatever the player does meanwhile.
class TutorialGuide : public Service {
public:
    void Construct() override;

    /// An empty text shows none.
    void ShowTip(const std::string& text);
    void PointArrows(std::function<ArrowAim()> aim) { _aim = std::move(aim); }
    void PointFinger(std::function<Ref<Node>()> element) { _fingerElement = std::move(element); }
    /// A look closes the open windows and fights any other look, so after its delay it waits for a quiet moment.
    void Look(float delay, std::function<void()> look);
    /// A look is waiting, or the camera is away.
    bool IsLooking() const;

    void UndoAtEnd(std::function<void()> undo) { _undo = std::move(undo); }

    void Update();
    void Clear();

private:
    void UpdateArrows();
    void UpdateArrow(GuidanceArrow& arrow, const ArrowAim& aim, bool isNewTarget);
    void UpdateFinger();
    void UpdateLook();
    void OnLookDue() { _isLookDue = true; }
    void HideArrows();

    Inject<SceneData> _sceneData{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<PlayerView> _player{this};

    std::function<ArrowAim()> _aim;
    std::function<Ref<Node>()> _fingerElement;
    std::function<void()> _look;
    std::function<void()> _undo;
    Ref<Node> _arrowTarget;
    bool _isLookDue = false;
};

} // namespace sh
