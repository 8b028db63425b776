#pragma once

#include "engine/base/Event.h"

namespace sh {

/// Runs callbacks after a delay in play time: `InvokeSystem::StartInvoke({this, &Door::Close}, 0.3f)`.
/// A call is dropped when its owner is destroyed or goes back to its pool, and when the level is.
class InvokeSystem {
public:
    using InvokeCallback = Action;

    /// With `checkExisting`, adds nothing while any method of the same owner is pending. A lambda matches nothing.
    static void StartInvoke(InvokeCallback method, float time, bool checkExisting = false);
    /// Cancels the first pending call of that method, or all of them.
    static void CancelInvoke(const InvokeCallback& method, bool all = false);
    /// Leaves the external call.
    static void Clear();

    /// The one call that advances while the game is not in play. It replaces the one before.
    static void StartExternalInvoke(InvokeCallback method, float time);
    static void RemoveExternalInvoke();

    /// Due calls run in the order they were scheduled. One scheduled meanwhile takes part in the same tick.
    static void Tick(float deltaTime);
    /// Advances the external call only.
    static void ForceTick(float deltaTime);

    static int PendingCount();
};

} // namespace sh
