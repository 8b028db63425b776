#pragma once

#include "core/enums/UnitType.h"
#include "world/points/BasePointView.h"

namespace sh {

class CameraLook;
class CollectableItemsFactory;
class GameProgress;
class InteractiveView;
class PlayerArrow;
class ProgressBarView;
class TargetArrow;
class UIFactory;
class UnitFactory;
class UpgradePoliceWindow;

/// Standing on this pad for a moment opens the upgrade window of its room; stepping off closes it.
class UpgradePolicePointView : public BasePointView {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;

    /// The window's tab: 0 is the player's, 1 the prison's, and the other rooms follow.
    int WindowRoomId() const { return _roomId; }
    void CameraLook();

private:
    void OnPadEnter(Collider& other);
    void OnPadExit(Collider& other);
    void ShowBar();
    void StopWaiting();
    void OpenWindow();
    void OnPressedBuyButton();

    Ref<InteractiveView> _interactiveView;
    UnitType _aiPolicemanShow = UnitType::AIPolicemanSecurity;
    int _roomId = 0;
    Vec3 _pbOffset{0};
    Vec3 _barScale{1};
    float _borderSize = 0.8f;
    Ref<sh::CameraLook> _cameraLook;

    Inject<UnitFactory> _unitFactory{this};
    Inject<CollectableItemsFactory> _itemsFactory{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<TargetArrow> _targetArrow{this};

    Ref<UpgradePoliceWindow> _upgradePoliceWindow;
    Ref<GameProgress> _progressOpen;
    Ref<ProgressBarView> _progressBar;
};

} // namespace sh
