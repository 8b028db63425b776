#pragma once

#include "world/points/BasePointView.h"

namespace sh {

class BusSystem;
class GameProgress;
class ProgressBarView;
class UIFactory;
struct BusConfig;

/// Sends a zone's buses on a timer, and shows a bar that fills until the next one reaches the stop.
class BusSpawner : public BasePointView {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;

    void PlayProgress();
    void StopProgress();
    /// Sends one bus now.
    void OnCompletedEvent();

    // The stop's upgrades, which change the zone's balance row. Neither does anything before SetConfig.
    void ChangeSpawnDelay(float newValue);
    void ChangeBusCapacity(int capacity);

    int ZoneIndex() const { return _zoneIndex; }

private:
    void OnDestroy() override;
    void CreateProgress();
    void ActivationPointBought();
    Task SendFirstBus();
    void SendBus(const BusConfig& config);
    void OnBusCame();

    int _zoneIndex = 1;
    Ref<BasePointView> _activationPoint;
    Ref<Node> _barPoint;
    Inject<BusSystem> _busSystem{this};
    Inject<UIFactory> _uiFactory{this};

    BusConfig* _busConfig = nullptr;
    BusConfig* _tutorialBusConfig = nullptr;
    Ref<GameProgress> _spawnProgress;
    Ref<GameProgress> _progressIncome;
    Ref<ProgressBarView> _progressBar;
};

} // namespace sh
