#pragma once

#include "core/effects/SimpleFx.h"

namespace sh {

class FxFactory : public Service {
public:
    /// Takes the effect back after `time` seconds of play. A zero scale is the normal size; None plays nothing.
    Ref<SimpleFx> PlayFx(FXType fxType, float time, Vec3 position, Vec3 scale = Vec3(0));
    void RemoveFx(SimpleFx& fx);

private:
    SimpleFx* Spawn(FXType fxType);

    Inject<ConfettiFx::Pool> _confettiPool{this};
    Inject<TeleportFx::Pool> _teleportPool{this};
    Inject<SoftFx::Pool> _softPool{this};
};

} // namespace sh
