#pragma once

#include "core/enums/GameFlag.h"
#include "world/points/BasePointView.h"

namespace sh {

class InteractiveView;
class PlayerInputSystem;

/// The wardrobe pad. It opens the skins window and poses the player for it; the window undoes that when it closes.
class SkinsPoint : public BasePointView {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;

private:
    void OnFlagChange(GameFlag flag, bool value);
    void OnInteractiveTriggerEnter(Collider& other);
    bool OnOpenWindow();
    void MoveCameraToPlayer();

    Ref<InteractiveView> _interactiveView;
    Inject<PlayerInputSystem> _input{this};
};

} // namespace sh
