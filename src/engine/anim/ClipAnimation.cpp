/*
 * Plays clips on a node and its descendants by writing their local transforms. Loading resolves
 * the clips and records the rest transform of each target; every later pose is built from that
 * record, so nothing drifts however long a clip runs. While a clip plays and the component runs,
 * it is listed with the animation system. Step moves the time on, applies the pose, stops a
 * finished clip and only then raises events.
 */
#include "engine/anim/ClipAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Clip.h"
#include "engine/assets/Assets.h"
#include "engine/base/Lists.h"

namespace sh {

SH_COMPONENT(ClipAnimation);

namespace {

std::shared_ptr<const ClipSet> ReadClips(const Json& json, Assets& assets) {
    if (!json.IsString())
        return std::make_shared<ClipSet>(FromJson<ClipSet>(json));
    if (!assets.Has(json.AsString()))
        json.Expected("the name of a file of clips");
    // An empty owner with a borrowed pointer deletes nothing, so one member type serves both
    // shared files and clips written in place.
    return {std::shared_ptr<void>(), &assets.Shared<ClipSet>(json.AsString())}; // owned by the assets
}

} // namespace

void ClipAnimation::Describe(Fields& fields) {
    Json clips;
    SH_FIELDS(fields, clips, _clip, _playOnEnable);
    fields.Require({"clips"});
    if (!fields.IsReading())
        return;
    _clips = ReadClips(clips, *fields.Context().Library);
    // Without a name, the first clip in the list is the default.
    if (_clip.empty() && !_clips->Entries.empty())
        _clip = _clips->Entries.front().Name;
    fields.Check(_clips->Find(_clip), fmt::format("a clip named \"{}\"", _clip));
    FindTargets(fields);
}

void ClipAnimation::FindTargets(const Fields& fields) {
    for (const ClipSet::Entry& entry : _clips->Entries) {
        for (const Clip::Target& target : entry.Clip.Targets()) {
            // Several clips may move the same node, but it is recorded once, so they all share one
            // rest transform. Path is a view of the clip's own string, so the clip set must stay
            // as it is while the targets are in use.
            if (AnyOf(_targets, [&](const Target& known) { return known.Path == target.Name; }))
                continue;
            const Ref<Node> node = target.Name.empty() ? Ref<Node>(&GetNode()) : GetNode().FindDescendant(target.Name);
            fields.Check(node, fmt::format("an object \"{}\" for the clip \"{}\"", target.Name, entry.Name));
            _targets.push_back({target.Name, node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()});
        }
    }
}

void ClipAnimation::OnEnable() {
    // Play may have been called while the component was not running, when SetPlaying only notes
    // the flag. The clip joins the system here instead.
    if (_isPlaying)
        _system->Clips.Add(*this);
    if (_playOnEnable)
        Play();
}

void ClipAnimation::OnDisable() {
    // The flag and the time are kept, so the clip goes on from the same place when the component
    // is enabled again.
    if (_isPlaying)
        _system->Clips.Remove(*this);
}

void ClipAnimation::Play(std::string_view clip) {
    const Clip* found = _clips ? _clips->Find(clip) : nullptr;
    if (!found)
        return Log::Error("{}: no clip is named \"{}\"", GetNode().Path(), clip);
    // Step and Apply use _current unchecked, so it is set before the component joins the system.
    _current = found;
    SetPlaying(true);
    Rewind();
}

void ClipAnimation::Stop() {
    SetPlaying(false);
}

void ClipAnimation::Rewind() {
    _time = 0;
    if (_current)
        Apply();
}

void ClipAnimation::SetPlaying(bool playing) {
    // The flag is stored even when the component is not running; OnEnable and OnDisable then do
    // the listing. Returning when nothing changed prevents a second Add for a clip that is already
    // playing.
    if (std::exchange(_isPlaying, playing) == playing || !IsRunning())
        return;
    if (playing)
        _system->Clips.Add(*this);
    else
        _system->Clips.Remove(*this);
}

// Events come last, so that a handler may start another clip.
void ClipAnimation::Step(float deltaTime) {
    std::vector<std::string_view> events;
    _time = _current->Advance(_time, deltaTime, events);
    Apply();
    // Advance keeps a looping clip below its length, so only a clip that plays once stops here.
    if (_time >= _current->Length())
        Stop();
    for (const std::string_view event : events)
        OnEvent(event);
}

void ClipAnimation::Apply() const {
    for (const Clip::Target& curves : _current->Targets()) {
        // FindTargets has recorded the targets of every clip in the set, so the search finds one.
        const Target& rest = *FindIf(_targets, [&](const Target& target) { return target.Path == curves.Name; });
        if (!rest.Subject)
            continue;
        const JointPose pose = _current->Sample(curves, _time);
        // Properties without a track are left alone, so other code may move them while the clip
        // plays.
        if (curves.Drives(&JointPose::Offset))
            rest.Subject->SetLocalPosition(rest.Position + pose.Offset);
        if (curves.Drives(&JointPose::Angles))
            rest.Subject->SetLocalRotation(rest.Rotation * Euler(pose.Angles));
        if (curves.Drives(&JointPose::Scale))
            rest.Subject->SetLocalScale(rest.Scale * pose.Scale);
    }
}

} // namespace sh
