#pragma once

#include "world/areas/AreaPointType.h"
#include "world/points/BasePointView.h"

namespace sh {

class InteractiveView;
class LevelSystem;
class LoadingSystem;
class PlayerArrow;
class SaveSystem;
class TargetArrow;
class UIFactory;

/// The helipad: the way to the next level, which opens with the first level's last expansion.
class CopterPointView : public BasePointView {
public:
    /// The player has stepped onto the open pad.
    Event<> OnCopterCanArrive;
    Event<> OnUnlockedNewZone;
    Action ClosePanelAction;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void OnClear() override;

    /// The pad of any later level is only where the player arrives.
    bool LevelHasExit() const;
    bool CanMoveAway() const { return _canMoveAway; }
    InteractiveView& Pad() const { return *_interactiveView; }
    Vec3 GetCopterArrivedPoint() const { return _copterStartMovingPoint->Position(); }
    void ShowNextLevelPoint();
    /// Counts purchases, and opens the exit when there have been enough.
    void OnBoughtPoint(BasePointView& point);
    void LoadNextLevel();

private:
    void OnAllInited();
    void Open();
    void LookToPoint();
    void OnInteractiveTriggerEnter(Collider& other);
    void OnInteractiveTriggerExit(Collider& other);

    Ref<InteractiveView> _interactiveView;
    Ref<Node> _cameraLookPoint;
    Ref<Node> _copterStartMovingPoint;
    AreaPointType _activatePointType = AreaPointType::ExpandRoom3;
    Inject<UIFactory> _uiFactory{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<LoadingSystem> _loadingSystem{this};
    Inject<SaveSystem> _saveSystem{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<PlayerArrow> _playerArrow{this};
    int _counter = 0;
    bool _canMoveAway = false;
};

} // namespace sh
