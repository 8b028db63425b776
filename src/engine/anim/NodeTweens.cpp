// The functions of namespace tween.
#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"

namespace sh::tween {

namespace {

using Apply = TweenSystem::Apply;

/// One of a node's vectors.
struct Property {
    // Pairs of member pointers let the same tween code drive world position, local position or
    // scale.
    Vec3 (Node::*Get)() const;
    void (Node::*Set)(Vec3);
};

constexpr Property POSITION{&Node::Position, &Node::SetPosition};
constexpr Property LOCAL_POSITION{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property LOCAL_SCALE{&Node::LocalScale, &Node::SetLocalScale};

TweenSystem& SystemOf(const SceneMember& member) {
    return member.GetContainer().Resolve<TweenSystem>();
}

Tween ToVector(Node& node, Property property, Vec3 to, float duration) {
    // Both functions hold the node by reference, so the tween must not run on after the node is
    // gone. The same goes for the other tweens here.
    const auto get = [&node, property] { return (node.*property.Get)(); };
    const auto set = [&node, property](Vec3 value) { (node.*property.Set)(value); };
    return To(node, get, set, to, duration);
}

Tween ToAxis(Node& node, Property property, int axis, float to, float duration) {
    const auto get = [=, &node] { return (node.*property.Get)()[axis]; };
    const auto set = [=, &node](float part) {
        // The whole vector is read afresh at each step and only one component is changed. That
        // lets MoveX and MoveY run on the same node together, each keeping the other's progress.
        Vec3 value = (node.*property.Get)();
        value[axis] = part;
        (node.*property.Set)(value);
    };
    return To(node, get, set, to, duration);
}

Tween JumpTo(Node& node, Property property, Vec3 to, float height, int jumps, float duration) {
    // The outer function runs when the tween begins and notes the starting point; the inner one it
    // returns is called for each step.
    const auto begin = [=, &node]() -> Apply {
        return [=, &node, from = (node.*property.Get)()](float t) {
            // Each jump takes an equal share of the time, and arc goes from 0 to 1 within it. The
            // factor 4 makes the parabola reach exactly height at the middle: with two jumps, t =
            // 0.25 gives arc 0.5, the top, and t = 0.5 gives arc 0, back on the straight line.
            // Fewer than one jump counts as one.
            const float arc = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
            (node.*property.Set)(t == 1 ? to : Lerp(from, to, t) + UP * (4 * height * arc * (1 - arc)));
        };
    };
    return Custom(node, duration, begin);
}

/// Smoothly through offsets that begin and end at zero.
Vec3 SampleSwings(const std::vector<Vec3>& swings, float t) {
    const float place = Clamp01(t) * static_cast<float>(swings.size() - 1);
    // The cap makes t = 1 use the last pair in full instead of reading past the end. It needs at
    // least two offsets, which DyingSwings provides. With five offsets, t = 0.625 gives place 2.5:
    // halfway from offset 2 to 3, which the ease turns into 0.75 of the way.
    const size_t index = std::min(static_cast<size_t>(place), swings.size() - 2);
    return Lerp(swings[index], swings[index + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(index)));
}

/// `swing(i)` gives each swing at full strength.
template <class Swing>
std::vector<Vec3> DyingSwings(float duration, int vibrato, Swing swing) {
    // vibrato is the number of spans per second. With 10 and a duration of 0.5 there are 5 spans
    // and 6 offsets: zero at both ends and four swings between, at strengths 1, 0.8, 0.6 and 0.4.
    // At least two spans are kept, so even a very short tween has one swing.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    std::vector<Vec3> swings(count + 1, Vec3(0));
    for (int i = 0; i + 1 < count; ++i)
        swings[i + 1] = swing(i) * (1 - static_cast<float>(i) / static_cast<float>(count));
    return swings;
}

std::vector<Vec3> PunchSwings(Vec3 punch, float duration, int vibrato, float elasticity) {
    // Every second swing goes the other way, scaled by elasticity: 0 only returns to rest, 1
    // swings back as far as the punch went.
    return DyingSwings(duration, vibrato, [&](int i) { return i % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

Tween SwingVector(Node& node, Property property, const std::vector<Vec3>& swings, float duration) {
    const auto begin = [=, &node]() -> Apply {
        return [=, &node, rest = (node.*property.Get)()](float t) {
            (node.*property.Set)(rest + SampleSwings(swings, t));
        };
    };
    // SampleSwings already eases each swing, so the tween's own progress has to stay even.
    return Custom(node, duration, begin).SetEase(Ease::Linear);
}

Tween SwingRotation(Node& node, const std::vector<Vec3>& swings, float duration) {
    const auto begin = [=, &node]() -> Apply {
        return [=, &node, rest = node.LocalRotation()](float t) {
            // Multiplying on the right turns the node about its own resting axes, not those of its
            // parent.
            node.SetLocalRotation(rest * Euler(SampleSwings(swings, t)));
        };
    };
    return Custom(node, duration, begin).SetEase(Ease::Linear);
}

// Moves a node along straight lines between points at an even speed for even progress, and reports
// each point as it is reached. It carries its own state from step to step, so each run of a tween
// needs a new one.
class PathWalk {
public:
    PathWalk(Node& node, std::vector<Vec3> points, Callback<int> onWaypoint)
        : _node(&node), _points(std::move(points)), _onWaypoint(std::move(onWaypoint)) {
        // The path starts where the node is now. That makes the start point 0, and the first point
        // given is number 1 in the reports.
        _points.insert(_points.begin(), node.Position());
        // A running total with one entry for each point, so that long and short stretches are
        // walked at the same speed.
        for (size_t i = 1; i < _points.size(); ++i)
            _distances.push_back(_distances.back() + glm::distance(_points[i - 1], _points[i]));
    }

    void operator()(float t) {
        const float distance = Clamp01(t) * _distances.back();
        // The first point that lies beyond the distance. With points at 0, 3 and 5, t = 0.5 gives
        // distance 2.5 and next = 1, so the node is 2.5 along the first stretch. The first entry
        // is 0, so next is at least 1 and reached is valid. At the very end no point lies beyond,
        // and the node is put on the last one.
        const size_t next = std::upper_bound(_distances.begin(), _distances.end(), distance) - _distances.begin();
        const size_t reached = next - 1;
        _node->SetPosition(next == _points.size()
                               ? _points.back()
                               : MoveTowards(_points[reached], _points[next], distance - _distances[reached]));
        // One step may pass several points, and each is reported in turn. The count only grows, so
        // an ease that swings back does not report a point twice. The handler may destroy the
        // node, hence the check before each call.
        while (_reported < next && _node->IsAlive())
            _onWaypoint(static_cast<int>(_reported++));
    }

private:
    Node* _node;
    std::vector<Vec3> _points;
    std::vector<float> _distances{0};
    Callback<int> _onWaypoint;
    size_t _reported = 0;
};

} // namespace

Tween Custom(const SceneMember& target, float duration, std::function<Apply()> begin) {
    return SystemOf(target).Start(target, duration, std::move(begin));
}

Tween After(const SceneMember& owner, float seconds, Action action) {
    // A tween with nothing to apply is used purely as a timer.
    return Custom(owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween Move(Node& node, Vec3 to, float duration) {
    return ToVector(node, POSITION, to, duration);
}

Tween LocalMove(Node& node, Vec3 to, float duration) {
    return ToVector(node, LOCAL_POSITION, to, duration);
}

Tween MoveX(Node& node, float to, float duration) {
    return ToAxis(node, POSITION, 0, to, duration);
}

Tween MoveY(Node& node, float to, float duration) {
    return ToAxis(node, POSITION, 1, to, duration);
}

Tween MoveZ(Node& node, float to, float duration) {
    return ToAxis(node, POSITION, 2, to, duration);
}

Tween LocalMoveX(Node& node, float to, float duration) {
    return ToAxis(node, LOCAL_POSITION, 0, to, duration);
}

Tween LocalMoveY(Node& node, float to, float duration) {
    return ToAxis(node, LOCAL_POSITION, 1, to, duration);
}

Tween LocalMoveZ(Node& node, float to, float duration) {
    return ToAxis(node, LOCAL_POSITION, 2, to, duration);
}

Tween Jump(Node& node, Vec3 to, float height, int jumps, float duration) {
    return JumpTo(node, POSITION, to, height, jumps, duration);
}

Tween LocalJump(Node& node, Vec3 to, float height, int jumps, float duration) {
    return JumpTo(node, LOCAL_POSITION, to, height, jumps, duration);
}

Tween Path(Node& node, std::vector<Vec3> points, float duration, Callback<int> onWaypoint) {
    // The walk is built when the tween begins, from copies of the points, so it measures from the
    // node's position at that moment.
    return Custom(node, duration, [&node, points = std::move(points), onWaypoint = std::move(onWaypoint)]() -> Apply {
        return PathWalk(node, points, onWaypoint);
    });
}

Tween Scale(Node& node, Vec3 to, float duration) {
    return ToVector(node, LOCAL_SCALE, to, duration);
}

Tween Scale(Node& node, float to, float duration) {
    return Scale(node, Vec3(to), duration);
}

Tween Rotate(Node& node, Quat to, float duration) {
    return Custom(node, duration, [&node, to]() -> Apply {
        return [&node, to, from = node.Rotation()](float t) { node.SetRotation(Slerp(from, to, t)); };
    });
}

Tween LocalRotate(Node& node, Quat to, float duration) {
    return Custom(node, duration, [&node, to]() -> Apply {
        return [&node, to, from = node.LocalRotation()](float t) { node.SetLocalRotation(Slerp(from, to, t)); };
    });
}

Tween LocalRotateBy(Node& node, Vec3 degrees, float duration) {
    return Custom(node, duration, [&node, degrees]() -> Apply {
        // Working in angles rather than between two rotations allows turns of any size: 360
        // degrees makes a full turn, whereas its start and end rotations are the same.
        return [&node, degrees, from = ToEuler(node.LocalRotation())](float t) {
            node.SetLocalRotation(Euler(from + degrees * t));
        };
    });
}

Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return SwingVector(node, LOCAL_SCALE, PunchSwings(punch, duration, vibrato, elasticity), duration);
}

Tween PunchPosition(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return SwingVector(node, LOCAL_POSITION, PunchSwings(punch, duration, vibrato, elasticity), duration);
}

Tween PunchRotation(Node& node, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return SwingRotation(node, PunchSwings(degrees, duration, vibrato, elasticity), duration);
}

Tween ShakeRotation(Node& node, Vec3 degrees, float duration, int vibrato, float randomness) {
    // A fixed irregular series looks random enough, and leaves the game's generator alone.
    const auto swing = [&](int i) {
        const auto step = static_cast<float>(i);
        // Each step adds half a turn, so the swings alternate in direction. The sine bends that
        // direction by up to randomness degrees either way; with 0 the swings go straight back and
        // forth on x and z, and y hardly moves.
        const float angle = step * PI + std::sin(step * 2.4f + 1) * randomness * (PI / 180);
        return degrees * Vec3(std::cos(angle), std::sin(angle), std::cos(angle));
    };
    return SwingRotation(node, DyingSwings(duration, vibrato, swing), duration);
}

void Kill(const SceneMember& target) {
    SystemOf(target).KillAll(target, false);
}

void Complete(const SceneMember& target) {
    SystemOf(target).KillAll(target, true);
}

} // namespace sh::tween
