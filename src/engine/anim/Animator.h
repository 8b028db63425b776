#pragma once

#include "engine/scene/Component.h"

namespace sh {

class AnimationSystem;
class AnimatorController;
struct JointPose;

/// Poses the jointed models on and below its node. Its controller (assets/animators/) picks a clip for each layer
/// from the parameters, and fades between clips. A parameter or layer that the controller lacks has no effect.
class Animator : public Component {
public:
    /// A clip has passed one of its named events.
    Event<std::string_view> OnEvent;

    void Describe(Fields& fields) override;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Plays the states that wait for this trigger.
    void SetTrigger(std::string_view name);

    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Plays a state to its end or, if it loops, until the parameters pick a new one.
    void Play(std::string_view state);
    /// Empty when the layer plays nothing.
    std::string_view CurrentState(int layer = 0) const;

    void Step(float deltaTime);

    /// -1 when the rig has no such joint.
    int FindJoint(std::string_view name) const;
    /// What takes each joint from rest to its present pose. Worked out only when asked for.
    const std::vector<Mat4>& Pose() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int NONE = -1;

    struct Playback {
        int State = NONE;
        float Time = 0;
        float Weight = 0;
    };

    struct Layer {
        float Weight = 1;
        float ShownWeight = 1;
        int Current = NONE;
        int Forced = NONE;
        /// What the parameters picked when the forced state began.
        std::optional<int> Interrupted;
        /// What they pick now, until one of them changes.
        std::optional<int> Picked;
        std::vector<Playback> Playing;
    };

    void SetValue(int parameter, float value);
    void MeasureGroundSpeed(float deltaTime);
    void ChooseState(int index);
    bool ForcedStateIsOver(int index, int picked);
    template <class Predicate>
    void ForceFirst(Predicate matches);
    void Enter(int index, int state);
    void Advance(int index, float deltaTime, std::vector<std::string_view>& events);
    void Blend(int index, std::vector<JointPose>& pose) const;

    const AnimatorController* _controller = nullptr;
    std::vector<float> _values;
    std::vector<Layer> _layers;
    Vec3 _lastPosition{0};
    float _groundSpeed = 0;
    bool _justEnabled = false;
    float _phase = 0;

    mutable std::vector<Mat4> _pose;
    mutable bool _poseIsStale = true;
    Inject<AnimationSystem> _system{this};
};

} // namespace sh
