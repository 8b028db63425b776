#pragma once

#include "engine/scene/Container.h"
#include "engine/scene/Roster.h"

namespace sh {

class Camera;
class CameraRig;
class ModelRenderer;
class ParticleEffect;

/// Everything in the world that can be seen, and the cameras that see it.
class Stage : public Service {
public:
    Roster<ModelRenderer> Renderers;
    Roster<ParticleEffect> Effects;
    Roster<Camera> Cameras;
    Roster<CameraRig> Rigs;

    /// Moves the camera rigs and the effects' clock.
    void Step(float deltaTime);

    /// Null when no camera is running.
    Camera* MainCamera() const { return Cameras.Members().empty() ? nullptr : Cameras.Members().back(); }
    double Now() const { return _now; }
    /// Effects have seeds of their own, so that they never disturb the game's random numbers.
    uint32_t NextSeed() { return ++_seed; }

private:
    double _now = 0;
    uint32_t _seed = 0;
};

} // namespace sh
