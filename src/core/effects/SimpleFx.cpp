/*
 * Registers the concrete effects and requires all three fields, since Play and the setters use
 * them unchecked.
 */
#include "core/effects/SimpleFx.h"

#include "engine/render/ParticleEffect.h"

namespace sh {

SH_COMPONENT(ConfettiFx);
SH_COMPONENT(TeleportFx);
SH_COMPONENT(SoftFx);

void SimpleFx::Describe(Fields& fields) {
    SH_FIELDS(fields, _type, _body, _particleSystem);
    fields.Require({"type", "body", "particleSystem"});
}

void SimpleFx::Play() {
    _particleSystem->Play();
}

} // namespace sh
