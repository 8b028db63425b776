/*
 * Loads rigs and controllers from JSON and turns the names of joints, clips and parameters into
 * indices and pointers as it reads. A controller fetches its rig first, then settles its list of
 * parameters, then reads each layer with its states and their conditions; each step uses what the
 * one before it left behind. After that, Pick is a plain scan over a layer's states against an
 * array that holds one value for each parameter.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/base/Lists.h"

namespace sh {

namespace {

/// How far a parameter may be from the one number that a condition asks for.
constexpr float TOLERANCE = 0.0005f;
const DataContext PLAIN;

} // namespace

void Rig::Describe(Fields& fields) {
    Json joints = Json::Object();
    fields("joints", joints);
    for (const Json::Member& member : joints.Members()) {
        Joint joint{member.Name};
        std::string parent;
        Fields jointFields(member.Value, PLAIN);
        jointFields("parent", parent);
        jointFields("pivot", joint.Pivot);
        jointFields.RejectUnknown();
        // The search sees just the joints added so far, and this one is not yet among them. So a
        // joint cannot be its own parent, and a parent's index is lower than its child's, which
        // lets one pass in list order work from the root outwards.
        joint.Parent = FindJoint(parent);
        jointFields.Check(parent.empty() || joint.Parent >= 0, "a parent that is listed earlier");
        Joints.push_back(joint);
    }
    fields("clips", Clips);
    // This waits until all joints are in, because a clip may move any of them.
    for (const ClipSet::Entry& entry : Clips.Entries)
        for (const Clip::Target& target : entry.Clip.Targets())
            fields.Check(FindJoint(target.Name) >= 0,
                         fmt::format("a joint \"{}\" for the clip \"{}\"", target.Name, entry.Name));
}

int Rig::FindJoint(std::string_view name) const {
    const Joint* joint = FindIf(Joints, [&](const Joint& other) { return other.Name == name; });
    // FindIf gives a pointer into the vector, so its distance from the first element is the index.
    return joint ? static_cast<int>(joint - Joints.data()) : -1;
}

int AnimatorController::Layer::Pick(const std::vector<float>& values) const {
    const auto holds = [&](const Condition& condition) {
        return values[condition.Parameter] >= condition.Range.x && values[condition.Parameter] <= condition.Range.y;
    };
    // The order of the states is their priority: a later one is picked only when those before it
    // fail. Manual states are passed over whatever their conditions say.
    for (int i = 0; i < Count(States); ++i)
        if (!States[i].Manual && AllOf(States[i].When, holds))
            return i;
    return -1;
}

void AnimatorController::Describe(Fields& fields) {
    std::string rig;
    std::vector<Json> layers;
    SH_FIELDS(fields, rig, _parameters, layers);
    fields.Require({"rig", "layers"});
    _rig = &fields.Context().Library->Shared<Rig>(rig);
    // The measured speed has to sit at index GROUND_SPEED. Conditions store indices, so this must
    // come before the layers are read: with "Jump" and "Aim" in the file, "Jump" becomes 1 and
    // "Aim" 2, and a later insertion would shift them under the conditions.
    _parameters.insert(_parameters.begin() + GROUND_SPEED, "GroundSpeed");
    for (const Json& layer : layers)
        _layers.push_back(ReadLayer(layer));
}

AnimatorController::Layer AnimatorController::ReadLayer(const Json& json) {
    Layer layer;
    std::vector<Json> states;
    Fields fields(json, PLAIN);
    fields("weight", layer.Weight);
    fields("states", states);
    fields.RejectUnknown();
    layer.Reads.assign(_parameters.size(), false);
    for (const Json& state : states) {
        layer.States.push_back(ReadState(state));
        for (const Condition& condition : layer.States.back().When)
            layer.Reads[condition.Parameter] = true;
    }
    return layer;
}

AnimatorController::State AnimatorController::ReadState(const Json& json) {
    State state;
    Json when = Json::Object();
    Fields fields(json, PLAIN);
    fields("clip", state.Name);
    fields("when", when);
    fields("trigger", state.Trigger);
    fields("manual", state.Manual);
    fields("stride", state.Stride);
    fields("cadence", state.Cadence);
    fields("fade", state.Fade);
    fields.RejectUnknown();
    fields.Check(state.Fade > 0, "a fade above 0");

    // A state with a trigger counts as manual even if the file does not say so, or Pick could
    // choose it without the trigger.
    state.Manual |= !state.Trigger.empty();
    state.Clip = _rig->Clips.Find(state.Name);
    if (!state.Clip)
        json["clip"].Expected("a clip of the rig");
    // Joints runs parallel to the clip's targets: entry i is the joint that target i moves.
    for (const Clip::Target& target : state.Clip->Targets())
        state.Joints.push_back(_rig->FindJoint(target.Name));
    for (const Json::Member& condition : when.Members())
        state.When.push_back(ReadCondition(condition));
    return state;
}

AnimatorController::Condition AnimatorController::ReadCondition(const Json::Member& member) const {
    const int parameter = FindParameter(member.Name);
    if (parameter < 0)
        member.Value.Fail(fmt::format("expected one of the \"parameters\", found \"{}\"", member.Name));
    // Both ends are widened, so a range of 1 to 1 accepts 0.9995 to 1.0005 and a small rounding
    // error does not break the match.
    return {parameter, FromJson<Vec2>(member.Value) + Vec2(-TOLERANCE, TOLERANCE)};
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::find(_parameters.begin(), _parameters.end(), name);
    return found == _parameters.end() ? -1 : static_cast<int>(found - _parameters.begin());
}

} // namespace sh
