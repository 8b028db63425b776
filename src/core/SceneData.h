#pragma once

#include <vector>

#include "core/widgets/ResourceBubbleSetup.h"
#include "engine/scene/Component.h"

namespace sh {

class GameCamera;
class IAdService;
class IClock;
class IKeyValueStore;
class Joystick;
class TargetArrow;
class TutorialArrow;

/// The fixed objects of the game's scene, and the record of when the player left.
class SceneData : public Component {
public:
    /// The most seconds away that count.
    static constexpr double TIME_SPAN_RESTRICTION = 3600;

    void Describe(Fields& fields) override;

    Ref<GameCamera> Camera() const { return _camera; }
    Ref<Joystick> GetJoystick() const { return _joystick; }
    /// Every window is under it.
    Ref<Node> UI() const { return _ui; }
    Ref<Node> WindowsOverlay() const { return _windowsOverlay; }
    Ref<Node> GetWorldSpaceCanvas() const { return _worldSpaceCanvas; }
    Ref<Node> ResourceBubbleSpawnTransform() const { return _resourceBubbleSpawnTransform; }
    const std::vector<ResourceBubbleSetup>& ResourceBubbleSetups() const { return _resourceBubbleSetups; }
    Ref<Node> GetMaxText() const { return _maxText; }
    Ref<TutorialArrow> Arrow() const { return _tutorialArrow; }
    Ref<TargetArrow> GetTargetArrow() const { return _targetArrow; }
    Ref<Node> BannerAdObject() const { return _bannerAdObject; }
    Ref<IAdService> ManagerAdObject() const { return _managerAdObject; }

    /// Whole minutes since the player left, at most 60. This uses the stored time up, so that the greeting after a
    /// level change does not pay the same absence again: the next answer is 0.
    float CalculateOfflineMinutes();

protected:
    void Construct() override;

private:
    void OnApplicationPause(bool paused);
    void StoreLeavingTime();

    Ref<GameCamera> _camera;
    Ref<Joystick> _joystick;
    Ref<Node> _ui;
    Ref<Node> _windowsOverlay;
    Ref<Node> _worldSpaceCanvas;
    Ref<Node> _resourceBubbleSpawnTransform;
    std::vector<ResourceBubbleSetup> _resourceBubbleSetups;
    Ref<Node> _maxText;
    Ref<TutorialArrow> _tutorialArrow;
    Ref<TargetArrow> _targetArrow;
    Ref<Node> _bannerAdObject;
    Ref<IAdService> _managerAdObject;

    bool _hasPlayed = false;
    bool _storedLeavingTime = false;
    Inject<IKeyValueStore> _store{this};
    Inject<IClock> _clock{this};
};

} // namespace sh
