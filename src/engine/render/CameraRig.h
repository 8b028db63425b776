#pragma once

#include "engine/scene/Component.h"

namespace sh {

class Camera;
class Stage;

/// Carries the Camera on or below its node after a target. Without targets it leaves the node alone, for tweens.
class CameraRig : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Node> Follow() const { return _follow; }
    void SetFollow(Ref<Node> target) { _follow = target; }
    Ref<Node> LookAt() const { return _lookAt; }
    void SetLookAt(Ref<Node> target) { _lookAt = target; }
    /// Goes to its targets at once instead of gliding there.
    void Snap();

    float FieldOfView() const;
    void SetFieldOfView(float degrees);

    void Step(float deltaTime);

protected:
    void Construct() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Approach(float share);

    Ref<Node> _follow;
    Ref<Node> _lookAt;
    Vec3 _followOffset{0, 2.75f, -2.17f};
    Vec3 _lookOffset{0, 0.164f, 0};
    /// The seconds that it trails behind a moving target.
    float _damping = 0.1f;

    bool _hasFollowed = false;
    Ref<Camera> _camera;
    Inject<Stage> _stage{this};
};

} // namespace sh
