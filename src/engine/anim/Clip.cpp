/*
 * Reads clips from JSON, samples their curves and moves a play head along them. Each track becomes
 * a list of keys in rising time, gets its slopes from Smooth, and is filed under the target it
 * moves. Sample then evaluates the tracks of one target into a JointPose, while Advance works on
 * time and events alone, so a player calls the two separately. The length and the loop flag shape
 * the keys, so they are read before any track.
 */
#include "engine/anim/Clip.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/base/Lists.h"

namespace sh {

namespace {

struct Channel {
    std::string_view Name;
    Vec3 JointPose::*Property;
    Vec3 Axes;
};

const Channel CHANNELS[] = {
    {"x", &JointPose::Offset, {1, 0, 0}},  {"y", &JointPose::Offset, {0, 1, 0}},
    {"z", &JointPose::Offset, {0, 0, 1}},  {"rx", &JointPose::Angles, {1, 0, 0}},
    {"ry", &JointPose::Angles, {0, 1, 0}}, {"rz", &JointPose::Angles, {0, 0, 1}},
    {"sx", &JointPose::Scale, {1, 0, 0}},  {"sy", &JointPose::Scale, {0, 1, 0}},
    {"sz", &JointPose::Scale, {0, 0, 1}},  {"scale", &JointPose::Scale, {1, 1, 1}},
};

float Gradient(const Clip::Key& from, const Clip::Key& to) {
    return (to.Value - from.Value) / (to.Time - from.Time);
}

/// Level at a peak or a dip, and elsewhere gentle enough not to overshoot.
float SlopeBetween(float before, float after) {
    // This is the harmonic mean, which stays below twice the smaller gradient: 1 and 3 give 2 * 3
    // / 4 = 1.5. Gradients of opposite sign, or a flat one, give 0, and the test also keeps the
    // divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

bool Clip::Target::Drives(Vec3 JointPose::*property) const {
    return AnyOf(Tracks, [&](const Track& track) { return track.Property == property; });
}

void Clip::Describe(Fields& fields) {
    Json tracks = Json::Object(), events = Json::Object();
    SH_FIELDS(fields, _length, _loop, _linear, tracks, events);
    fields.Check(_length > 0, "a length above 0");
    for (const Json::Member& track : tracks.Members())
        ReadTrack(track);
    for (const Json::Member& event : events.Members())
        _events.push_back({ReadTime(event), event.Value.AsString()});
    // Advance reports events in list order, so they must be sorted by time. The stable sort keeps
    // events at the same time in the order they were written.
    std::stable_sort(_events.begin(), _events.end(), [](const Marker& a, const Marker& b) { return a.Time < b.Time; });
}

void Clip::ReadTrack(const Json::Member& member) {
    // The last dot splits the name, so a target may have dots of its own: "Arm.Left.rx" is the
    // channel "rx" of "Arm.Left". Without a dot, dot + 1 wraps round to 0 and the lookup takes the
    // whole name, which the check below then refuses.
    const size_t dot = member.Name.rfind('.');
    const Channel* channel = FindIf(CHANNELS, [&](const Channel& c) { return c.Name == member.Name.substr(dot + 1); });
    if (dot == std::string::npos || !channel)
        member.Value.Fail(fmt::format("expected a track such as \"Door.ry\", found \"{}\"", member.Name));

    const std::string name = member.Name.substr(0, dot);
    // Tracks for the same name gather in one target, so that Sample gives its whole pose at once.
    Target* target = FindIf(_targets, [&](const Target& other) { return other.Name == name; });
    if (!target)
        target = &_targets.emplace_back(Target{name});
    std::vector<Key> keys = ReadKeys(member.Value);
    Smooth(keys);
    target->Tracks.push_back({channel->Property, channel->Axes, std::move(keys)});
}

std::vector<Clip::Key> Clip::ReadKeys(const Json& json) const {
    std::vector<Key> keys;
    if (json.IsObject()) {
        for (const Json::Member& key : json.Members())
            keys.push_back({ReadTime(key), key.Value.AsFloat()});
    } else if (json.IsArray()) {
        // Values in a plain array are spread evenly. In a loop the last one still needs a span to
        // lead back to the first: four values over a length of 1 fall at 0, 0.25, 0.5 and 0.75,
        // but at 0, 1/3, 2/3 and 1 without a loop. The lower bound of 1 avoids a division by zero
        // for a single value.
        const int spans = std::max(1, Count(json.Items()) - (_loop ? 0 : 1));
        for (const Json& value : json.Items())
            keys.push_back({_length * Count(keys) / spans, value.AsFloat()});
    } else {
        keys.push_back({0, json.AsFloat()});
    }
    // Equal times count as backwards too, because Gradient and Evaluate divide by the time between
    // neighbours.
    const auto isBackwards = [](const Key& a, const Key& b) { return b.Time <= a.Time; };
    if (keys.empty() || std::adjacent_find(keys.begin(), keys.end(), isBackwards) != keys.end())
        json.Expected("keys in the order of their times");
    // A loop is closed by repeating its first key one length later. With a length of 2 and a first
    // key at 0.5, the copy lies at 2.5, beyond the end. Nothing is added when the keys already run
    // from 0 to the full length.
    if (_loop && keys.size() > 1 && keys.back().Time < keys.front().Time + _length)
        keys.push_back({keys.front().Time + _length, keys.front().Value});
    return keys;
}

float Clip::ReadTime(const Json::Member& member) const {
    char* end = nullptr;
    const float time = std::strtof(member.Name.c_str(), &end);
    // The whole name must be a number. The range is tested in the positive and then negated, so
    // that NaN fails as well.
    if (member.Name.empty() || *end != 0 || !(time >= 0 && time <= _length))
        member.Value.Fail(fmt::format("expected a time from 0 to {}, found \"{}\"", _length, member.Name));
    return time;
}

void Clip::Smooth(std::vector<Key>& keys) const {
    const int last = Count(keys) - 1;
    for (int i = 1; i < last; ++i)
        keys[i].Slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
    // The first and last keys of a loop are the same moment, so they share one slope and the seam
    // does not show. Without a loop the end keys keep slope 0, and the curve starts and stops
    // gently.
    if (_loop && last > 0)
        keys[0].Slope = keys[last].Slope =
            SlopeBetween(Gradient(keys[last - 1], keys[last]), Gradient(keys[0], keys[1]));
}

float Clip::Evaluate(const std::vector<Key>& keys, float time) const {
    // In a loop, a time before the first key belongs to the span that leads to the closing key,
    // one length later.
    if (_loop && time < keys.front().Time)
        time += _length;
    const Key* next = FindIf(keys, [&](const Key& key) { return key.Time > time; });
    // Outside the keys the nearest value holds, which also makes a single key a constant.
    if (!next || next == &keys.front())
        return (next ? keys.front() : keys.back()).Value;

    const Key& previous = next[-1];
    const float span = next->Time - previous.Time, t = (time - previous.Time) / span;
    if (_linear)
        return Lerp(previous.Value, next->Value, t);
    // A cubic Hermite curve: a smooth step between the values, plus a part for the slopes that is
    // 0 at both keys, so the curve still passes through them. Slopes are per second, hence the
    // factor span.
    return Lerp(previous.Value, next->Value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * (previous.Slope * (1 - t) - next->Slope * t);
}

JointPose Clip::Sample(const Target& target, float time) const {
    JointPose pose;
    // Axes is 1 where the track drives and 0 elsewhere, so each track replaces its own components
    // and leaves the rest to other tracks or at rest.
    for (const Track& track : target.Tracks)
        pose.*track.Property = glm::mix(pose.*track.Property, Vec3(Evaluate(track.Keys, time)), track.Axes);
    return pose;
}

float Clip::Advance(float time, float seconds, std::vector<std::string_view>& events) const {
    // A clip that has ended stays at its end and does not report its events again.
    if (!_loop && time >= _length)
        return _length;
    // Each pass covers one lap. With a length of 1, going 0.3 on from 0.9 reports events from 0.9
    // to the end, then those from 0 up to 0.2, and returns 0.2. An event exactly at the new time
    // waits for the next call, so it is not reported twice. The names added are views into this
    // clip.
    for (float end = time + seconds;; end -= _length, time = 0) {
        for (const Marker& event : _events)
            if (event.Time >= time && (event.Time < end || end >= _length))
                events.push_back(event.Name);
        if (end < _length || !_loop)
            return std::min(end, _length);
    }
}

const Clip* ClipSet::Find(std::string_view name) const {
    const Entry* entry = FindIf(Entries, [&](const Entry& other) { return other.Name == name; });
    return entry ? &entry->Clip : nullptr;
}

void Codec<ClipSet>::Read(const Json& json, ClipSet& value, const DataContext& context) {
    for (const Json::Member& member : json.Members())
        value.Entries.push_back({member.Name, FromJson<Clip>(member.Value, context)});
}

Json Codec<ClipSet>::Write(const ClipSet&, const DataContext&) {
    return {};
}

} // namespace sh
