#pragma once

#include "world/points/InteractiveView.h"

namespace sh {

class PlayerView;
class UIFactory;

/// The pad of a rank-locked point. Standing on it tells the rank that is needed.
class LockPoint : public InteractiveView {
public:
    Action ClosePanelAction;

    void SetNeedLevel(int level) { _needLevel = level; }

protected:
    void Construct() override;
    void OnDisable() override;

private:
    void OnEnter(Collider& other);
    void OnExit(Collider& other);
    void ClosePanel();

    Inject<PlayerView> _playerView{this};
    Inject<UIFactory> _uiFactory{this};
    int _needLevel = 0;
};

} // namespace sh
