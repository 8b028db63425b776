/*
 * Sells a bus stop and then serves as its upgrade pad. Capacity and circle values are kept as
 * params and passed on to the BusSpawner with the same place id, which is looked up once the
 * search system is ready. On the upgrade pad, entering arms a listener for the player's stop, and
 * stopping opens the window after a short delay.
 */
#include "world/bus/BusPoint.h"

#include "core/balance/BalanceConfig.h"
#include "core/params/GameParamFactory.h"
#include "core/search/ObjectLevelSearchSystem.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "ui/upgrades/UpgradePointWindow.h"
#include "units/buses/BusSpawner.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"

namespace sh {

namespace {

constexpr float WINDOW_DELAY = 0.4f;

} // namespace

SH_COMPONENT(BusPoint);

void BusPoint::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, _upgradeInteractive);
    fields.Require({"upgradeInteractive"});
}

void BusPoint::SetConfig(const BasePointConfig& config) {
    BuyablePoint::SetConfig(config);
    // The spawner cannot be looked up yet, so that waits for the event.
    _levelSearchSystem->OnSystemInited.Add(this, &BusPoint::OnSearchSystemInited);
    _capacity = CreateParam(GameParamType::BusCapacity);
    _busCircle = CreateParam(GameParamType::BusCircle);
    _upgradeInteractive->TriggerEnterAction.Add(this, &BusPoint::OnUpgradeTriggerEnter);
    _upgradeInteractive->TriggerExitAction.Add(this, &BusPoint::OnUpgradeTriggerExit);
    _upgradeInteractive->SetActive(false);
    HideNextPoints();
    // Restores a stop that saved progress says is bought. It has to follow the two lines above,
    // which would otherwise hide the upgrade pad and the next points again.
    if (_flags->Has(GameFlag::TutorialSaveStep1))
        CompleteBuy(false);
    if (!_windows->TryGetWindow(_upgradePointWindow))
        Log::Debug("Doesnt get window type of {}", TypeName<UpgradePointWindow>());
}

Ref<GameParam> BusPoint::CreateParam(GameParamType type) {
    // Starts from the value that the upgrade system holds for this type and place.
    return _params->CreateParam(this, type, _upgradePointSystem->GetParamValue(_type, _placeId, type));
}

void BusPoint::OnSearchSystemInited() {
    // One lookup is enough, so the handler takes itself off.
    _levelSearchSystem->OnSystemInited.Remove(this, &BusPoint::OnSearchSystemInited);
    _currentBusSpawner =
        _levelSearchSystem->GetPointTypeOfById<BusSpawner>(PartTarget::Room1, TypeTarget::Spawner, _placeId);
}

// Does not call the base version, so selling, assets, the bought flag and the events are all dealt
// with here.
void BusPoint::CompleteBuy(bool /*byPlayer*/) {
    StopSelling();
    if (_interactiveView)
        RetirePad();
    ShowAssets();
    ShowNextPoints();
    _isBought = true;
    _eventProvider->TriggerEvent(GameEvents::BuyPoint, {RoomId, PointId});
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuyPoint);
    // Before this tutorial step the stop is bought but offers no upgrades.
    if (_flags->Has(GameFlag::TutorialSaveStep3))
        _upgradeInteractive->SetActive(true);
}

void BusPoint::ChangeParamValue(GameParamType gameParamType, const ParamValueConfig& config) {
    if (gameParamType == GameParamType::BusCircle) {
        _busCircle->SetValue(config.Value);
        // Before the search system is ready there is no spawner, and only the param takes the
        // value.
        if (_currentBusSpawner)
            _currentBusSpawner->ChangeSpawnDelay(config.Value);
    } else if (gameParamType == GameParamType::BusCapacity) {
        _capacity->SetValue(config.Value);
        if (_currentBusSpawner)
            _currentBusSpawner->ChangeBusCapacity(ClampToInt(config.Value));
    }
}

void BusPoint::OnUpgradeTriggerEnter(Collider& other) {
    // Waits for a stop, so merely running across the pad does not open the window.
    if (IsPlayer(other))
        _playerView->OnPlayerStop.Add(this, &BusPoint::OnOpenWindow);
}

void BusPoint::OnUpgradeTriggerExit(Collider& other) {
    if (!IsPlayer(other))
        return;
    if (_upgradePointWindow && _upgradePointWindow->IsOpened())
        _upgradePointWindow->Close();
    // Drops the listener in case he crossed without stopping; otherwise a stop elsewhere would
    // open the window.
    _playerView->OnPlayerStop.Remove(this, &BusPoint::OnOpenWindow);
}

void BusPoint::OnOpenWindow() {
    // Opens once per entry: he has to step off and on again for another.
    _playerView->OnPlayerStop.Remove(this, &BusPoint::OnOpenWindow);
    if (_upgradePointWindow)
        OpenWindowSoon();
}

Task BusPoint::OpenWindowSoon() {
    co_await Delay(WINDOW_DELAY);
    _upgradePointWindow->Open({});
}

} // namespace sh
