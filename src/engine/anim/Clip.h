#pragma once

#include "engine/assets/Fields.h"

namespace sh {

/// How far something is from rest.
struct JointPose {
    Vec3 Offset{0};
    Vec3 Angles{0};
    Vec3 Scale{1};
};

/// Curves over time for some named joints or nodes, and named events. The notation is in docs/models.md.
class Clip {
public:
    struct Key {
        float Time;
        float Value;
        float Slope = 0;
    };

    struct Track {
        Vec3 JointPose::*Property;
        /// 1 for each axis that the curve drives.
        Vec3 Axes;
        std::vector<Key> Keys;
    };

    struct Target {
        std::string Name;
        std::vector<Track> Tracks;

        bool Drives(Vec3 JointPose::*property) const;
    };

    void Describe(Fields& fields);

    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    const std::vector<Target>& Targets() const { return _targets; }

    JointPose Sample(const Target& target, float time) const;
    /// Moves a play head on, round the loop or up to the end, and adds the events that it passes.
    float Advance(float time, float seconds, std::vector<std::string_view>& events) const;

private:
    struct Marker {
        float Time;
        std::string Name;
    };

    void ReadTrack(const Json::Member& member);
    std::vector<Key> ReadKeys(const Json& json) const;
    float ReadTime(const Json::Member& member) const;
    void Smooth(std::vector<Key>& keys) const;
    float Evaluate(const std::vector<Key>& keys, float time) const;

    float _length = 1;
    bool _loop = false;
    bool _linear = false;
    std::vector<Target> _targets;
    std::vector<Marker> _events;
};

/// Clips by name, in the order they were written.
class ClipSet {
public:
    struct Entry {
        std::string Name;
        sh::Clip Clip;
    };

    std::vector<Entry> Entries;

    /// Null when there is none.
    const Clip* Find(std::string_view name) const;
};

SH_DECLARE_CODEC(ClipSet);

} // namespace sh
