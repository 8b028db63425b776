#pragma once

#include "core/BaseView.h"

namespace sh {

class GameCamera;

/// Lets a point, a unit or a reward show itself to the player.
class CameraLook : public BaseView {
public:
    void Describe(Fields& fields) override;

    void Launch();
    /// Turns like the target too, and sets off only after the delay.
    void MoveWithDelay(float delay);

private:
    /// Where the camera goes, rather than what it sees.
    Ref<Node> _target;
    Inject<GameCamera> _gameCamera{this};
};

} // namespace sh
