/*
 * Plays tweens by turning a running time into a loop, a place within it and an eased progress for
 * Apply. TweenSystem adds each delta to the Time of a tween in its list and calls GoTo, which runs
 * the callbacks and goes through Show to the value and, in a sequence, to the GoTo of its
 * children. Handles, sequences and the system share one TweenState. Callbacks may kill tweens or
 * start new ones midway, so CanRun is asked again after them and lists are walked by index.
 */
#include "engine/anim/Tween.h"

#include <limits>

#include "engine/base/Log.h"

namespace sh {

struct TweenState {
    struct Child {
        double Start;
        std::shared_ptr<TweenState> State;
    };

    Lease Target;
    Lease Owner;
    double Duration = 0;
    double Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    TweenClock Clock = TweenClock::Scaled;
    Ease Curve = Ease::OutQuad;
    std::function<float(float)> CustomCurve;
    // Makes Apply once, after OnStart. Started outlasts Rewind, so later loops and restarts keep
    // the start value captured the first time.
    std::function<TweenSystem::Apply()> Begin;
    TweenSystem::Apply Apply;
    Action OnStart, OnUpdate, OnComplete;

    std::vector<Child> Children;
    double LastAppended = 0;

    double Time = 0;
    double Shown = 0; // the time within the current loop that was last applied
    int Loop = 0;
    bool Started = false, AtStart = true, Completed = false, Paused = false, Killed = false, Nested = false;

    bool CanRun() const { return !Killed && Target.IsValid() && Owner.IsValid(); }
    // The delay counts once: a delay of 1 and three loops of 2 make 7. An endless tween never
    // reaches its end.
    double Length() const { return Loops < 0 ? std::numeric_limits<double>::infinity() : Delay + Duration * Loops; }
    bool RunsBackwards() const { return Looping == LoopType::Yoyo && Loop % 2 == 1; }

    void GoTo(double time);
    void Rewind();
    void FinishLoopsBefore(int loop);
    void Show(double time);
};

void TweenState::GoTo(double time) {
    constexpr double TOLERANCE = 1e-6; // thirty float frames must add up to half a second
    const bool atEnd = time >= Length() - TOLERANCE;
    // Without this, a finished tween would run OnComplete again at each later time. An earlier
    // time still gets through, so a child can replay in the next loop.
    if ((Completed && atEnd) || !CanRun())
        return;
    if (time < Delay - TOLERANCE)
        return Rewind();

    AtStart = false;
    if (!std::exchange(Started, true)) {
        OnStart();
        if (Begin && CanRun())
            Apply = Begin();
    }
    const double played = std::max(time - Delay, 0.0);
    // The last loop is set outright, as the division runs one too far at the end: 3 loops of 2
    // give 6 / 2 = 3, but the last is loop 2.
    FinishLoopsBefore(atEnd ? Loops - 1 : Duration > 0 ? static_cast<int>(played / Duration) : 0);
    // With a Duration of 2, a played time of 2.5 is loop 1 at 0.5, which a yoyo shows at 1.5.
    const double inLoop = atEnd ? Duration : played - Loop * Duration;
    Show(RunsBackwards() ? Duration - inLoop : inLoop);
    if (!CanRun())
        return;
    OnUpdate();
    // Set before OnComplete, so that a Complete called in there returns at once.
    Completed = atEnd;
    if (atEnd && CanRun())
        OnComplete();
}

void TweenState::Rewind() {
    if (std::exchange(AtStart, true))
        return;
    Completed = false;
    Loop = 0;
    // The negative time falls before the start of even a child at 0, so that child rewinds too
    // instead of showing its first moment.
    Show(-1);
}

// A sequence must play out each loop, or its callbacks would be missed.
void TweenState::FinishLoopsBefore(int loop) {
    for (; Loop < loop && !Children.empty(); ++Loop) {
        Show(RunsBackwards() ? 0 : Duration);
        // The children must be rewound to count as unfinished in the next loop; a yoyo turns round
        // from where they are.
        if (Looping == LoopType::Restart)
            Show(-1);
    }
    Loop = loop;
}

void TweenState::Show(double time) {
    if (Apply && CanRun()) {
        const float t = time < 0 ? 0 : Duration > 0 ? static_cast<float>(time / Duration) : 1;
        Apply(CustomCurve ? CustomCurve(t) : Evaluate(Curve, t));
    }
    // Going back, the children run last to first, so that where two move the same thing the
    // earlier one has the final say.
    const bool backwards = time < std::exchange(Shown, time);
    for (size_t i = 0; i < Children.size() && CanRun(); ++i) {
        // Not a copy: a callback may add children, and so move the list, but none leaves it while the sequence lasts.
        const Child& child = Children[backwards ? Children.size() - 1 - i : i];
        child.State->GoTo(time - child.Start);
    }
}

// Tween

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = _state)
        change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.Curve = ease; });
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
    return With([&](TweenState& state) { state.CustomCurve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.Delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([&](TweenState& state) {
        state.Loops = loops == 0 ? 1 : loops;
        state.Looping = type;
    });
}

Tween Tween::SetClock(TweenClock clock) const {
    return With([&](TweenState& state) { state.Clock = clock; });
}

Tween Tween::SetOwner(const Object& owner) const {
    return With([&](TweenState& state) { state.Owner = Lease(owner); });
}

Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& state) { state.OnStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& state) { state.OnUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& state) { state.OnComplete = std::move(action); });
}

bool Tween::IsActive() const {
    return _state && _state->CanRun() && !_state->Completed;
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->Paused;
}

void Tween::Pause() const {
    With([](TweenState& state) { state.Paused = true; });
}

void Tween::Play() const {
    With([](TweenState& state) { state.Paused = false; });
}

void Tween::Restart() const {
    if (!IsActive())
        return;
    _state->Time = 0;
    _state->Rewind();
    Play();
}

// Only marks the state. The list drops it at the end of a Step, so a callback may call this while
// the list is walked.
void Tween::Kill() const {
    With([](TweenState& state) { state.Killed = true; });
}

void Tween::Complete() const {
    With([](TweenState& state) {
        // An endless tween needs a finite Length to jump to: in loop 4, counted from 0, Loops
        // becomes 5.
        if (state.Loops < 0)
            state.Loops = state.Loop + 1;
        state.GoTo(state.Time = state.Length());
    });
}

// Sequence

Sequence::Sequence(const SceneMember& owner) : Tween(tween::Custom(owner, 0, nullptr)) {}

Sequence Sequence::Append(const Tween& tween) const {
    With([](TweenState& state) { state.LastAppended = state.Duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return _state ? Insert(static_cast<float>(_state->LastAppended), tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (!_state || !tween._state)
        return *this;
    TweenState& child = *tween._state;
    // The sequence drives it from now on: Advance and KillAll pass it over, and Step drops it from
    // the list.
    child.Nested = true;
    child.Loops = std::max(child.Loops, 1);
    auto& children = _state->Children;
    // Keeps the children sorted by start; equal starts stay in the order they were added.
    const auto later = std::find_if(children.begin(), children.end(), [&](auto& other) { return other.Start > time; });
    children.insert(later, {time, tween._state});
    _state->Duration = std::max(_state->Duration, time + child.Length());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](TweenState& state) { state.LastAppended = std::exchange(state.Duration, state.Duration + seconds); });
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    AppendInterval(0);
    return _state ? InsertCallback(static_cast<float>(_state->Duration), std::move(action)) : *this;
}

Sequence Sequence::InsertCallback(float time, Action action) const {
    if (!_state)
        return *this;
    // A child of no length, which completes as soon as the sequence reaches its time. It never
    // enters the system's list.
    const Tween callback(std::make_shared<TweenState>(TweenState{.Target = _state->Target, .Owner = _state->Target}));
    return Insert(time, callback.OnComplete(std::move(action)));
}

// TweenSystem

Tween TweenSystem::Start(const Object& target, float duration, std::function<Apply()> begin) {
    const Lease lease(target);
    return Tween(_tweens.emplace_back(std::make_shared<TweenState>(
        TweenState{.Target = lease, .Owner = lease, .Duration = std::max(duration, 0.0f), .Begin = std::move(begin)})));
}

void TweenSystem::KillAll(const Object& target, bool complete) {
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        const Tween tween(_tweens[i]);
        if (!tween._state->Nested && tween._state->Target.IsHeldBy(target))
            complete ? tween.Complete() : tween.Kill();
    }
}

void TweenSystem::Step(float deltaTime, float unscaledDeltaTime) {
    const size_t count = _tweens.size(); // those started by a callback wait for the next frame
    for (size_t i = 0; i < count; ++i)
        if (const TweenClock clock = _tweens[i]->Clock; clock != TweenClock::Manual)
            Advance(*_tweens[i], clock == TweenClock::Scaled ? deltaTime : unscaledDeltaTime);
    // Erased only after the walk, so the indexes hold. Manual tweens are cleared here too, and
    // nested ones live on in their sequence.
    std::erase_if(_tweens, [](const auto& state) { return state->Nested || state->Completed || !state->CanRun(); });
}

void TweenSystem::AdvanceManual(float deltaTime) {
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
        if (_tweens[i]->Clock == TweenClock::Manual)
            Advance(*_tweens[i], deltaTime);
}

void TweenSystem::Advance(TweenState& state, float deltaTime) {
    if (state.Nested || state.Paused)
        return;
    // A failing callback ends its own tween, or the whole sequence it sits in, and the others go
    // on.
    try {
        state.GoTo(state.Time += deltaTime);
    } catch (const std::exception& error) {
        state.Killed = true; // or it would fail again every frame
        Log::Write(LogLevel::Error, error.what());
    }
}

} // namespace sh
