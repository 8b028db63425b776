/*
 * Runs one effect from the stage's clock alone. Play records a start time and takes a fresh seed,
 * Stop records how long the effect ran, and playing state and particles are computed from those on
 * demand, so nothing is stepped.
 */
#include "engine/render/ParticleEffect.h"

#include <limits>

#include "engine/base/Lists.h"
#include "engine/render/Stage.h"

namespace sh {

SH_COMPONENT(ParticleEffect);

namespace {
constexpr double NEVER = std::numeric_limits<double>::infinity();
constexpr uint32_t SEEDS_PER_EFFECT = 16;
} // namespace

void ParticleEffect::Describe(Fields& fields) {
    SH_FIELDS(fields, _emitters, _playOnEnable);
}

void ParticleEffect::OnEnable() {
    _stage->Effects.Add(*this);
    if (_playOnEnable)
        Play();
}

void ParticleEffect::OnDisable() {
    _stage->Effects.Remove(*this);
    _startTime.reset();
}

void ParticleEffect::Play() {
    _startTime = _stage->Now();
    _stopTime.reset();
    _seed = _stage->NextSeed();
}

void ParticleEffect::Stop() {
    // Kept as time since the start, not clock time. A second Stop changes nothing, so streams keep
    // their first end.
    if (_startTime && !_stopTime)
        _stopTime = _stage->Now() - *_startTime;
}

bool ParticleEffect::IsPlaying() const {
    return _startTime && AnyOf(_emitters, [&](const Emitter& emitter) {
               return _stage->Now() - *_startTime < emitter.EndTime(_stopTime.value_or(NEVER));
           });
}

void ParticleEffect::CollectParticles(std::vector<Particle>& particles) const {
    if (!IsPlaying())
        return;
    // Seed 3 gives its emitters 48, 49 and so on; up to 16 emitters stay clear of seed 4's 64.
    uint32_t seed = _seed * SEEDS_PER_EFFECT;
    for (const Emitter& emitter : _emitters)
        emitter.Collect(_stage->Now() - *_startTime, _stopTime.value_or(NEVER), seed++, particles);
}

} // namespace sh
