#include "core/timing/InvokeSystem.h"

#include <optional>

#include "engine/base/Lists.h"
#include "engine/base/Log.h"

namespace sh {

namespace {

struct InvokeClass {
    InvokeClass(Action callback, float time) : Callback(std::move(callback)), Time(time), Owner(Callback.GetOwner()) {}

    bool IsPending() const { return !Cancelled && Owner.IsValid(); }

    Action Callback;
    float Time;
    Lease Owner;
    bool Cancelled = false;
    bool Ran = false;
};

// Calls leave the list only after a walk, so that cancelling one in the middle of it skips no other.
std::vector<InvokeClass> calls;
std::optional<InvokeClass> externalCall;
bool wasCleared = false;

bool HasCallForOwnerOf(const Action& method) {
    return method.IsMethod() && AnyOf(calls, [&](const InvokeClass& call) {
               return call.IsPending() && call.Callback.IsMethod() && call.Callback.GetOwner() == method.GetOwner();
           });
}

} // namespace

void InvokeSystem::StartInvoke(InvokeCallback method, float time, bool checkExisting) {
    if (!checkExisting || !HasCallForOwnerOf(method))
        calls.emplace_back(std::move(method), time);
}

void InvokeSystem::CancelInvoke(const InvokeCallback& method, bool all) {
    for (InvokeClass& call : calls) {
        if (!call.IsPending() || call.Callback != method)
            continue;
        call.Cancelled = true;
        if (!all)
            return;
    }
}

void InvokeSystem::Clear() {
    calls.clear();
    wasCleared = true;
}

void InvokeSystem::StartExternalInvoke(InvokeCallback method, float time) {
    externalCall.emplace(std::move(method), time);
}

void InvokeSystem::RemoveExternalInvoke() {
    externalCall.reset();
}

void InvokeSystem::Tick(float deltaTime) {
    wasCleared = false;
    for (size_t i = 0; i < calls.size() && !wasCleared; ++i) {
        InvokeClass& call = calls[i];
        call.Time -= deltaTime;
        if (call.Time > 0 || !call.IsPending())
            continue;
        call.Ran = true;
        // A call that threw out of the walk would leave the list unswept: it and the calls that ran before it would run
        // again every frame, and the calls after it never.
        Guarded(Action(call.Callback));
    }
    std::erase_if(calls, [](const InvokeClass& call) { return call.Ran || !call.IsPending(); });
}

void InvokeSystem::ForceTick(float deltaTime) {
    if (!externalCall)
        return;
    externalCall->Time -= deltaTime;
    if (externalCall->Time > 0)
        return;
    const InvokeClass call = *std::exchange(externalCall, std::nullopt);
    if (call.IsPending())
        call.Callback();
}

int InvokeSystem::PendingCount() {
    return CountIf(calls, [](const InvokeClass& call) { return call.IsPending(); });
}

} // namespace sh
