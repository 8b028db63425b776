#pragma once

#include "core/BaseView.h"
#include "core/enums/PartTarget.h"
#include "core/enums/TypeTarget.h"
#include "core/guidance/PlayerArrow.h"

namespace sh {

class AppEventProvider;
class GameCamera;
class ObjectLevelSearchSystem;
class TargetArrow;

/// The key of a marker. It need not be unique.
struct TargetConfig {
    sh::PartTarget PartTarget{};
    sh::TypeTarget TypeTarget{};
    int TargetID = 0;

    void Describe(Fields& fields);
    bool operator==(const TargetConfig&) const = default;
};

/// Marks a level object so that code outside the level can find it, and show it to the player.
class SearchedTarget : public BaseView, public IArrowOwner {
public:
    void Describe(Fields& fields) override;

    const TargetConfig& Config() const { return _targetConfig; }
    void SetConfig(PartTarget partTarget, TypeTarget typeTarget, int targetID);
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset) { _offset = offset; }
    Ref<Node> CameraPoint() const { return _cameraPoint; }

    void ShowPoint();
    void ShowTargetArrow();
    /// The camera and both arrows, which stay until somebody hides them.
    void TutorialShow();
    /// Both arrows, which go by themselves after a while.
    void ShowWithArrows();
    void EnableWithArrows();
    void InvokeDisableArrowsDelay();
    void HidePlayerArrow();
    void HideTargetArrow();
    void SetArrowOwner() override;

    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }
    void AddTarget(SearchedTarget& target);

private:
    void ShowArrows();

    TargetConfig _targetConfig;
    Vec3 _offset{0, 0.4f, 0};
    Ref<Node> _cameraPoint;

    Inject<TargetArrow> _targetArrow{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<AppEventProvider> _appEventProvider{this};
    Inject<ObjectLevelSearchSystem> _searchSystem{this};
};

} // namespace sh
