#pragma once

#include "engine/anim/Clip.h"

namespace sh {

/// The joints of one kind of body, each after its parent, and the clips that move them.
class Rig {
public:
    struct Joint {
        std::string Name;
        int Parent = -1;
        /// Where it turns, in the model at rest.
        Vec3 Pivot{0};
    };

    std::vector<Joint> Joints;
    ClipSet Clips;

    void Describe(Fields& fields);
    /// -1 when there is none.
    int FindJoint(std::string_view name) const;
};

/// Which clips of a rig play when. The notation is in docs/models.md.
class AnimatorController {
public:
    /// The parameter that an animator measures itself.
    static constexpr int GROUND_SPEED = 0;

    struct Condition {
        int Parameter;
        Vec2 Range;
    };

    struct State {
        std::string Name;
        const sh::Clip* Clip = nullptr;
        /// The rig's joint for each target of the clip.
        std::vector<int> Joints;
        std::vector<Condition> When;
        std::string Trigger;
        bool Manual = false;
        /// The ground covered in one cycle; 0 for a clip that keeps its own time.
        float Stride = 0;
        Vec2 Cadence{0, 100};
        float Fade = 0.14f;

        /// Seconds of the clip for each second that passes.
        float Pace(float groundSpeed) const {
            return Stride > 0 ? std::clamp(groundSpeed / Stride, Cadence.x, Cadence.y) * Clip->Length() : 1;
        }
    };

    struct Layer {
        float Weight = 1;
        std::vector<State> States;
        /// Whether its conditions read each parameter, so that another value of it may pick another state.
        std::vector<bool> Reads;

        /// The first state whose conditions hold, or -1.
        int Pick(const std::vector<float>& values) const;
    };

    void Describe(Fields& fields);

    const Rig& GetRig() const { return *_rig; }
    const std::vector<Layer>& Layers() const { return _layers; }
    int ParameterCount() const { return static_cast<int>(_parameters.size()); }
    /// -1 when there is none.
    int FindParameter(std::string_view name) const;

private:
    Layer ReadLayer(const Json& json);
    State ReadState(const Json& json);
    Condition ReadCondition(const Json::Member& member) const;

    const Rig* _rig = nullptr;
    std::vector<std::string> _parameters;
    std::vector<Layer> _layers;
};

} // namespace sh
