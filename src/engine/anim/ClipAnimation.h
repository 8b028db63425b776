#pragma once

#include "engine/scene/Component.h"

namespace sh {

class AnimationSystem;
class Clip;
class ClipSet;

/// Plays named clips that move, turn and scale its node and the nodes below, relative to how they were authored.
/// A clip waits while the component is not running.
class ClipAnimation : public Component {
public:
    /// The clip has passed one of its named events.
    Event<std::string_view> OnEvent;

    void Describe(Fields& fields) override;

    /// Plays the default clip from its start.
    void Play() { Play(_clip); }
    void Play(std::string_view clip);
    void Stop();
    /// Shows the first moment of the clip that was played last.
    void Rewind();
    bool IsPlaying() const { return _isPlaying; }

    void Step(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Target {
        std::string_view Path;
        Ref<Node> Subject;
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    };

    void FindTargets(const Fields& fields);
    void SetPlaying(bool playing);
    void Apply() const;

    std::shared_ptr<const ClipSet> _clips;
    std::string _clip;
    bool _playOnEnable = false;

    std::vector<Target> _targets;
    const Clip* _current = nullptr;
    float _time = 0;
    bool _isPlaying = false;
    Inject<AnimationSystem> _system{this};
};

} // namespace sh
