#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/base/Math.h"
#include "engine/scene/Container.h"

namespace sh {

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int LOOP_FOREVER = -1;

/// What moves a tween: the frame's scaled or unscaled delta, or only TweenSystem::AdvanceManual.
enum class TweenClock { Scaled, Unscaled, Manual };

/// A handle to a running tween. The tween plays whether or not the handle is kept, and ends with its target.
/// Every operation on an empty or finished handle does nothing. A coroutine may `co_await` it.
class Tween {
public:
    Tween() = default;

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetClock(TweenClock clock) const;
    /// It then also ends with this owner.
    Tween SetOwner(const Object& owner) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    /// Neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Back to the start values, playing.
    void Restart() const;
    /// Stops where it is, without OnComplete.
    void Kill() const;
    /// Jumps to the end and runs OnComplete. An endless tween ends with its current loop.
    void Complete() const;

protected:
    friend class Sequence;
    friend class TweenSystem;

    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}
    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<TweenState> _state;
};

/// Tweens, pauses and callbacks on one timeline. Set a tween up fully before adding it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const SceneMember& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float time, Action action) const;
};

class TweenSystem : public Service {
public:
    /// Maps eased progress, 0 to 1, onto the target.
    using Apply = std::function<void(float)>;

    /// `begin` runs when the tween starts, after its delay, and so can take the start value then.
    Tween Start(const Object& target, float duration, std::function<Apply()> begin);
    void KillAll(const Object& target, bool complete);

    void Step(float deltaTime, float unscaledDeltaTime);
    void AdvanceManual(float deltaTime);
    int ActiveCount() const { return static_cast<int>(_tweens.size()); }

private:
    static void Advance(TweenState& state, float deltaTime);

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

namespace tween {

Tween Custom(const SceneMember& target, float duration, std::function<TweenSystem::Apply()> begin);

/// From what `get` gives when the tween starts. T is anything that Lerp takes.
template <class T, class Get, class Set>
Tween To(const SceneMember& target, Get get, Set set, T to, float duration) {
    return Custom(target, duration, [=]() -> TweenSystem::Apply {
        return [=, from = T(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}

template <class T, class Set>
Tween Value(const SceneMember& target, T from, T to, float duration, Set set) {
    const auto get = [from] { return from; };
    return To(target, get, set, to, duration);
}

/// Runs an action after a time.
Tween After(const SceneMember& owner, float seconds, Action action);

Tween Move(Node& node, Vec3 to, float duration);
Tween LocalMove(Node& node, Vec3 to, float duration);
// Along one axis only, leaving the others to whoever else moves the node.
Tween MoveX(Node& node, float to, float duration);
Tween MoveY(Node& node, float to, float duration);
Tween MoveZ(Node& node, float to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween LocalMoveZ(Node& node, float to, float duration);

/// In `jumps` arcs of that height. The ease, out-quad unless set, paces the arcs too.
Tween Jump(Node& node, Vec3 to, float height, int jumps, float duration);
Tween LocalJump(Node& node, Vec3 to, float height, int jumps, float duration);

/// In straight lines at an even pace, from where the node is. `onWaypoint` gets 0 on setting out, then the
/// number of points reached so far.
Tween Path(Node& node, std::vector<Vec3> points, float duration, Callback<int> onWaypoint = {});

Tween Scale(Node& node, Vec3 to, float duration);
Tween Scale(Node& node, float to, float duration);

/// The short way round.
Tween Rotate(Node& node, Quat to, float duration);
Tween LocalRotate(Node& node, Quat to, float duration);
/// Adds these Euler angles, which may be whole turns.
Tween LocalRotateBy(Node& node, Vec3 degrees, float duration);

// A punch swings `vibrato` times a second, dying away, and ends where it began. An elasticity of 0 never swings back
// past the start.
Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
/// Like a punch, but each swing strays by up to `randomness` degrees from the opposite of the one before.
Tween ShakeRotation(Node& node, Vec3 degrees, float duration, int vibrato = 10, float randomness = 90);

/// Ends the tweens of this very target, not those of its children or components.
void Kill(const SceneMember& target);
void Complete(const SceneMember& target);

} // namespace tween

} // namespace sh
