/*
 * Plays a controller's states on one or more layers and blends them into a pose for the rig. Each
 * step measures the ground speed, lets each layer choose a state from the parameters or hold a
 * forced one, and advances and fades the playbacks. SetTrigger and Play force a state, which holds
 * until ForcedStateIsOver lets the parameters decide again. Pose works the joint matrices out on
 * demand, when a step or a disabling has marked them stale. Describe must have set the controller
 * before there is anything to play; until then a step does nothing.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/base/Lists.h"

namespace sh {

SH_COMPONENT(Animator);

namespace {

using State = AnimatorController::State;

/// Anything faster was put somewhere, and did not walk there.
constexpr float TELEPORT_SPEED = 12;
constexpr float SPEED_SMOOTHING = 0.05f;
constexpr float LAYER_FADE = 0.14f;

// Moves by at most step and lands exactly on the goal: from 0.9 towards 1 with a step of 0.3 it
// gives 1. Advance relies on this when it compares weights with 0.
float Approach(float value, float goal, float step) {
    return value + std::clamp(goal - value, -step, step);
}

JointPose Mix(const JointPose& from, const JointPose& to, float t) {
    return {Lerp(from.Offset, to.Offset, t), Lerp(from.Angles, to.Angles, t), Lerp(from.Scale, to.Scale, t)};
}

// Scales first, then rotates, and sets the translation so that the pivot itself lands on pivot
// plus offset. The pivot goes through the matrix with a w of 0, which leaves the w of the last
// column at 1.
Mat4 AboutPivot(const JointPose& pose, Vec3 pivot) {
    Mat4 matrix = glm::mat4_cast(Euler(pose.Angles));
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= pose.Scale[axis];
    matrix[3] = Vec4(pivot + pose.Offset, 1) - matrix * Vec4(pivot, 0);
    return matrix;
}

} // namespace

void Animator::Describe(Fields& fields) {
    std::string controller;
    std::map<std::string, float> parameters;
    SH_FIELDS(fields, controller, parameters);
    if (!fields.IsReading())
        return;
    Assets& assets = *fields.Context().Library;
    fields.Check(assets.Has(controller), "the name of a \"controller\" in animators/");
    _controller = &assets.Shared<AnimatorController>(controller);
    _values.assign(_controller->ParameterCount(), 0);
    // Room for a fade from the start, which also puts the layers' playbacks side by side in memory: a step reads
    // them all.
    constexpr size_t FADING = 2;
    _layers.reserve(_controller->Layers().size());
    for (const AnimatorController::Layer& layer : _controller->Layers())
        _layers.push_back({.Weight = layer.Weight, .ShownWeight = layer.Weight});
    for (Layer& layer : _layers)
        layer.Playing.reserve(FADING);
    // Comes after the values and layers are set up, because SetValue writes to the one and walks
    // the other.
    for (const auto& [name, value] : parameters) {
        fields.Check(_controller->FindParameter(name) >= 0, fmt::format("a parameter of {}, not {}", controller, name));
        SetFloat(name, value);
    }
}

void Animator::OnEnable() {
    _system->Animators.Add(*this);
    _phase = _system->NextPhase();
    // Makes the first step take up full weights without a fade, and ignore the distance from
    // wherever the body was last measured.
    _justEnabled = true;
}

// A pooled body comes back in its new pose at once, with nothing left of the old one but the playbacks' memory.
void Animator::OnDisable() {
    _system->Animators.Remove(*this);
    for (Layer& layer : _layers) {
        layer.Playing.clear();
        // The new value is complete before it is assigned, so the layer can hand over its own
        // vector. Everything but the weight and that memory goes back to its default, a forced
        // state included.
        layer = {.Weight = layer.Weight, .Playing = std::move(layer.Playing)};
    }
    _groundSpeed = 0;
    _poseIsStale = true;
}

// Parameters

float Animator::GetFloat(std::string_view name) const {
    const int parameter = _controller ? _controller->FindParameter(name) : NONE;
    return parameter == NONE ? 0 : _values[parameter];
}

void Animator::SetFloat(std::string_view name, float value) {
    // A name that the controller does not know is ignored, as it is when there is no controller.
    if (const int parameter = _controller ? _controller->FindParameter(name) : NONE; parameter != NONE)
        SetValue(parameter, value);
}

// Forgets the picked state just in the layers that read this parameter. An unchanged value keeps
// the picks, which saves choosing again.
void Animator::SetValue(int parameter, float value) {
    if (std::exchange(_values[parameter], value) == value)
        return;
    for (int index = 0; index < Count(_layers); ++index)
        if (_controller->Layers()[index].Reads[parameter])
            _layers[index].Picked.reset();
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < Count(_layers) ? _layers[layer].Weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < Count(_layers))
        _layers[layer].Weight = Clamp01(weight);
}

// States

void Animator::SetTrigger(std::string_view name) {
    // A trigger is not stored: it acts at once, on the first state that carries it in each layer.
    ForceFirst([&](const State& state) { return state.Trigger == name; });
}

void Animator::Play(std::string_view state) {
    ForceFirst([&](const State& other) { return other.Name == state; });
}

// Forces the first matching state in each layer that has one, and leaves the other layers alone. A
// state forced earlier in the same layer is replaced.
template <class Predicate>
void Animator::ForceFirst(Predicate matches) {
    for (int index = 0; index < Count(_layers); ++index) {
        const std::vector<State>& states = _controller->Layers()[index].States;
        const State* state = FindIf(states, matches);
        if (!state)
            continue;
        Layer& layer = _layers[index];
        layer.Forced = static_cast<int>(state - states.data());
        // Forgets the pick noted for an earlier forced state, so that the new one is compared from
        // its own first step.
        layer.Interrupted.reset();
        Enter(index, layer.Forced);
    }
}

// Empty when the layer plays nothing. The index must be in range, as at() throws otherwise.
std::string_view Animator::CurrentState(int layer) const {
    const int state = _layers.at(layer).Current;
    return state == NONE ? std::string_view() : _controller->Layers()[layer].States[state].Name;
}

void Animator::Enter(int index, int state) {
    Layer& layer = _layers[index];
    layer.Current = state;
    if (state == NONE)
        return;
    const State& entered = _controller->Layers()[index].States[state];
    // A loop starts at this animator's own phase: with a phase of 0.25 and a clip of length 2 it
    // starts at 0.5. Manual states and clips that play once start at 0.
    const float start = entered.Clip->Loops() && !entered.Manual ? _phase * entered.Clip->Length() : 0;
    // A state that is still fading out is taken up again with the weight it has left, so it does
    // not jump. A loop also keeps its time, while a clip that plays once starts over.
    Playback* playback = FindIf(layer.Playing, [&](const Playback& other) { return other.State == state; });
    if (!playback)
        layer.Playing.push_back({state, start});
    else if (!entered.Clip->Loops())
        playback->Time = 0;
}

// Stepping

void Animator::Step(float deltaTime) {
    if (!_controller)
        return;
    std::vector<std::string_view> events;
    // Measured before the choice, since a state may be picked by the ground speed.
    MeasureGroundSpeed(deltaTime);
    for (int layer = 0; layer < Count(_layers); ++layer) {
        ChooseState(layer);
        Advance(layer, deltaTime, events);
    }
    _justEnabled = false;
    _poseIsStale = true;
    // Sent after all layers are done, because a listener may call Play or SetTrigger, and these
    // can add to the playbacks that Advance loops over.
    for (const std::string_view event : events)
        OnEvent(event);
}

void Animator::MeasureGroundSpeed(float deltaTime) {
    const Vec3 position = Position();
    // The new position is stored even when the distance is then ignored, so a teleport spoils one
    // measurement and not the next.
    const float distance = glm::length(Flat(position - std::exchange(_lastPosition, position)));
    // After a teleport the old speed stands. The strict comparison also fails when deltaTime is 0,
    // which keeps the division below from running. The share of the new speed grows with the step:
    // at 0.05 it is 0.05 / 0.1, or half.
    if (!_justEnabled && distance < TELEPORT_SPEED * deltaTime)
        _groundSpeed = Lerp(_groundSpeed, distance / deltaTime, deltaTime / (deltaTime + SPEED_SMOOTHING));
    // The average would only creep towards 0. Snapping it lets SetValue see an unchanged value for
    // a body at rest, and keep the picks.
    if (_groundSpeed < 1e-4f)
        _groundSpeed = 0;
    SetValue(AnimatorController::GROUND_SPEED, _groundSpeed);
}

void Animator::ChooseState(int index) {
    Layer& layer = _layers[index];
    // The pick is kept until a parameter that this layer reads has changed.
    if (!layer.Picked)
        layer.Picked = _controller->Layers()[index].Pick(_values);
    const int picked = *layer.Picked;
    // While the forced state holds, the pick is still worked out, since a forced loop ends when it
    // changes.
    if (layer.Forced != NONE && !ForcedStateIsOver(index, picked))
        return;
    layer.Forced = NONE;
    if (picked != layer.Current)
        Enter(index, picked);
}

// A forced loop is over once the pick differs from that of the step before; the first look has
// nothing to compare with, so picks of 2, 2, 5 end it at the third. A clip that plays once is over
// when its playback has reached the clip's length.
bool Animator::ForcedStateIsOver(int index, int picked) {
    Layer& layer = _layers[index];
    const Clip& clip = *_controller->Layers()[index].States[layer.Forced].Clip;
    if (clip.Loops())
        return std::exchange(layer.Interrupted, picked).value_or(picked) != picked;
    return !AnyOf(layer.Playing, [&](const Playback& p) { return p.State == layer.Forced && p.Time < clip.Length(); });
}

void Animator::Advance(int index, float deltaTime, std::vector<std::string_view>& events) {
    Layer& layer = _layers[index];
    const std::vector<State>& states = _controller->Layers()[index].States;
    // The share of a full weight to move in this step: 0.07 against a fade of 0.14 gives half. An
    // empty layer has no state to take a fade from, so it uses the layer's own.
    const float fade = _justEnabled ? 1 : deltaTime / (layer.Current == NONE ? LAYER_FADE : states[layer.Current].Fade);
    layer.ShownWeight = Approach(layer.ShownWeight, layer.Weight, _justEnabled ? 1 : deltaTime / LAYER_FADE);

    for (Playback& playback : layer.Playing) {
        const State& state = states[playback.State];
        const bool isCurrent = playback.State == layer.Current;
        playback.Weight = Approach(playback.Weight, isCurrent ? 1 : 0, fade);
        // A state that is fading out still moves on, but its events are cut off the list again, so
        // that just the current state is heard.
        const size_t heard = events.size();
        playback.Time = state.Clip->Advance(playback.Time, deltaTime * state.Pace(_groundSpeed), events);
        if (!isCurrent)
            events.resize(heard);
    }
    // The current state has one playback, so the list is searched only when it holds others. Those
    // that have faded to 0 are dropped, but never the current one, whose weight may still be 0.
    if (layer.Playing.size() > (layer.Current == NONE ? 0 : 1))
        std::erase_if(layer.Playing, [&](const Playback& p) { return p.Weight == 0 && p.State != layer.Current; });
}

// Posing

int Animator::FindJoint(std::string_view name) const {
    return _controller ? _controller->GetRig().FindJoint(name) : NONE;
}

const std::vector<Mat4>& Animator::Pose() const {
    // The flag is cleared as it is read, so further calls before the next step return the same
    // matrices without any work. Without a controller the pose stays as it was.
    if (!_controller || !std::exchange(_poseIsStale, false))
        return _pose;
    const std::vector<Rig::Joint>& joints = _controller->GetRig().Joints;
    std::vector<JointPose> pose(joints.size());
    // Layers are laid over one another in order, so a later one covers those before it.
    for (int layer = 0; layer < Count(_layers); ++layer)
        Blend(layer, pose);

    _pose.resize(joints.size());
    for (size_t i = 0; i < joints.size(); ++i) {
        const Mat4 local = AboutPivot(pose[i], joints[i].Pivot);
        // Reads the parent's finished matrix, so a parent must come before its children in the
        // rig's list.
        _pose[i] = joints[i].Parent == NONE ? local : _pose[joints[i].Parent] * local;
    }
    return _pose;
}

// A running average: each clip gets its weight's share of a joint, and the layers below keep whatever is left.
void Animator::Blend(int index, std::vector<JointPose>& pose) const {
    const Layer& layer = _layers[index];
    if (layer.ShownWeight == 0 || layer.Playing.empty())
        return;
    std::vector<JointPose> average(pose.size());
    std::vector<float> weights(pose.size());
    for (const Playback& playback : layer.Playing) {
        const State& state = _controller->Layers()[index].States[playback.State];
        // Playbacks of weight 0 are passed over, which also keeps the division below from being 0
        // / 0.
        for (size_t i = 0; i < state.Joints.size() && playback.Weight > 0; ++i) {
            // The state's joints run parallel to its clip's targets: entry i of one belongs to
            // entry i of the other.
            const int joint = state.Joints[i];
            weights[joint] += playback.Weight;
            const JointPose sample = state.Clip->Sample(state.Clip->Targets()[i], playback.Time);
            // The first clip on a joint gets a share of 1 and replaces the blank pose. With
            // weights of 0.75 and then 0.25, the second gets 0.25 / 1, a quarter.
            average[joint] = Mix(average[joint], sample, playback.Weight / weights[joint]);
        }
    }
    // A joint that no clip moves has a weight of 0 and keeps the pose from below. Weights can add
    // up to more than 1 during a fade, hence the clamp.
    for (size_t joint = 0; joint < pose.size(); ++joint)
        pose[joint] = Mix(pose[joint], average[joint], Clamp01(weights[joint]) * layer.ShownWeight);
}

} // namespace sh
