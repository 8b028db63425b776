#pragma once

#include "core/BaseView.h"

namespace sh {

class ClipAnimation;
class SlidingDoorAnimator;

/// Who opens a door: anyone, the player only, or units only.
enum class DoorType { Street, Room, Cell };

/// Opens for whoever walks into its trigger, and closes behind them.
class DoorView : public BaseView {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PlayAnimation(bool open);
    void CloseDoorsEnter();

private:
    bool IsUnitThatOpens(const Collider& other) const;
    bool IsPlayerThatOpens(const Collider& other) const;
    void OnUnitEnter(Collider& other);

    Ref<ClipAnimation> _animationOpen;
    Ref<ClipAnimation> _animationClose;
    DoorType _doorType = DoorType::Street;
    float _cooldownClose = 2;
    Ref<SlidingDoorAnimator> _slidingDoorAnimator;
    bool _isPrisonerEnter = false;
};

} // namespace sh
