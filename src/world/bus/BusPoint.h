/*
 * Declares a point that is bought like any other BuyablePoint and can then be upgraded, so it
 * answers both a purchase (CompleteBuy) and a later parameter change (ChangeParamValue). The
 * upgrade pad is a separate InteractiveView from the inherited purchase pad and has its own enter
 * and exit handlers.
 */
#pragma once

#include "world/points/BuyablePoint.h"

namespace sh {

// Named only inside Ref and Inject here, so forward declarations are enough; code that calls
// through them needs their headers.
class BusSpawner;
class GameParam;
class ObjectLevelSearchSystem;
class UpgradePointSystem;
class UpgradePointWindow;

/// The prisoners' bus stop. Its second pad opens the window that upgrades the buses.
class BusPoint : public BuyablePoint, public IUpgradablePoint {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;
    void ChangeParamValue(GameParamType gameParamType, const ParamValueConfig& config) override;

    Ref<InteractiveView> UpgradeInteractive() const { return _upgradeInteractive; }

private:
    Ref<GameParam> CreateParam(GameParamType type);
    void OnSearchSystemInited();
    void OnUpgradeTriggerEnter(Collider& other);
    void OnUpgradeTriggerExit(Collider& other);
    void OnOpenWindow();
    Task OpenWindowSoon();

    Ref<InteractiveView> _upgradeInteractive;
    Inject<UpgradePointSystem> _upgradePointSystem{this};
    Inject<ObjectLevelSearchSystem> _levelSearchSystem{this};
    Ref<GameParam> _capacity;
    Ref<GameParam> _busCircle;
    Ref<BusSpawner> _currentBusSpawner;
    Ref<UpgradePointWindow> _upgradePointWindow;
};

} // namespace sh
