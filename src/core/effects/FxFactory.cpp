/*
 * Plays pooled effects for a limited time. PlayFx spawns one by type, places, starts and scales
 * it, then schedules RemoveFx, which finds the pool again from the effect's own type. Spawn and
 * RemoveFx must cover the same types, or an effect would never return to its pool.
 */
#include "core/effects/FxFactory.h"

#include "core/timing/InvokeSystem.h"
#include "core/tools/NearZero.h"

namespace sh {

namespace {

template <class T>
void TryDespawnFx(PoolOf<T>& pool, SimpleFx& effect) {
    // The type is a field of the template, so the cast confirms the class; on a mismatch nothing
    // is despawned.
    if (auto* own = dynamic_cast<T*>(&effect))
        pool.Despawn(*own);
}

} // namespace

Ref<SimpleFx> FxFactory::PlayFx(FXType fxType, float time, Vec3 position, Vec3 scale) {
    SimpleFx* fx = Spawn(fxType);
    if (!fx)
        return nullptr;
    fx->GetNode().SetPosition(position);
    fx->Play();
    fx->SetScale(IsNearZero(scale) ? Vec3(1) : scale);
    InvokeSystem::StartInvoke({fx, [this, fx] { RemoveFx(*fx); }}, time);
    return fx;
}

SimpleFx* FxFactory::Spawn(FXType fxType) {
    switch (fxType) {
    case FXType::Confetti:
        return &_confettiPool->Spawn();
    case FXType::Teleport:
        return &_teleportPool->Spawn();
    case FXType::Soft:
        return &_softPool->Spawn();
    default:
        return nullptr;
    }
}

void FxFactory::RemoveFx(SimpleFx& fx) {
    switch (fx.Type()) {
    case FXType::Confetti:
        return TryDespawnFx(*_confettiPool, fx);
    case FXType::Teleport:
        return TryDespawnFx(*_teleportPool, fx);
    case FXType::Soft:
        return TryDespawnFx(*_softPool, fx);
    default:
        return;
    }
}

} // namespace sh
