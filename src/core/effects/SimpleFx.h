/*
 * Gives the pooled effects their common behaviour and a class each. The subclasses add only a pool
 * type, which lets FxFactory tell by class which pool an effect belongs to.
 */
#pragma once

#include "core/BaseView.h"
#include "core/enums/FXType.h"
#include "engine/scene/Pool.h"

namespace sh {

class ParticleEffect;

/// A pooled particle effect.
class SimpleFx : public BaseView {
public:
    void Describe(Fields& fields) override;

    FXType Type() const { return _type; }
    void Play();
    // Scales the body node, while FxFactory positions the effect's own node.
    void SetScale(Vec3 scale) { _body->SetLocalScale(scale); }
    void SetRotation(Quat rotation) { _body->SetRotation(rotation); }

private:
    FXType _type = FXType::None;
    Ref<Node> _body;
    Ref<ParticleEffect> _particleSystem;
};

class ConfettiFx : public SimpleFx {
public:
    using Pool = PoolOf<ConfettiFx>;
};

class TeleportFx : public SimpleFx {
public:
    using Pool = PoolOf<TeleportFx>;
};

class SoftFx : public SimpleFx {
public:
    using Pool = PoolOf<SoftFx>;
};

} // namespace sh
