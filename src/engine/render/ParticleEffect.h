#pragma once

#include "engine/render/Emitter.h"
#include "engine/scene/Component.h"

namespace sh {

class Stage;

/// Bursts and streams of small models, in the space of its node. A particle's flight is a function of time,
/// so an effect costs nothing until it is drawn. Switching it off clears it.
class ParticleEffect : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts again from the beginning.
    void Play();
    /// Streams stop; the particles in the air finish their flight.
    void Stop();
    bool IsPlaying() const;

    /// Adds the particles that are in the air now.
    void CollectParticles(std::vector<Particle>& particles) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Emitter> _emitters;
    bool _playOnEnable = false;

    std::optional<double> _startTime;
    std::optional<double> _stopTime;
    uint32_t _seed = 0;
    Inject<Stage> _stage{this};
};

} // namespace sh
