#pragma once

#include "core/Interfaces.h"
#include "core/enums/GameFlag.h"
#include "engine/scene/Container.h"
#include "progression/swat/SWATMissionData.h"

namespace sh {

class AppEventProvider;
class BoostSystem;
class GameBalanceConfigs;
class GameCamera;
class GameFlags;
class GameProgressFactory;
class GameSystem;
class LevelSystem;
class PlayerView;
class RankSystem;
class UIFactory;
struct SWATMissionSettings;

/// Sends the SWAT van for supplies at regular intervals, once the garage is open.
/// The events are raised only while there is a mission.
class SWATMissionsSystem : public Service, public IGameProgress {
public:
    Event<SWATMissionData&> MissionCreated;
    Event<SWATMissionData&> OnCarArrived;
    Event<SWATMissionData&> MissionCompleted;
    Event<SWATMissionData&> MissionTimeout;
    Event<SWATMissionData&> MissionRemove;
    /// With the time left, as text.
    Event<const std::string&> MissionTimeUpdate;

    void Construct() override;

    Ref<SWATMissionData> CurrentMission() const { return _currentMission.get(); }

    // Without a mission these do nothing.
    void CarArrived();
    void UpdateProgress(GameParamType res, int amount);
    void MissionComplete();
    /// Pays a complete mission and ends it.
    void GetReward();

private:
    const SWATMissionSettings& Settings() const;
    void Init();
    void OnFlagChange(GameFlag flag, bool value);
    void CreateTimers();
    void OnDestroyLevel();

    int DrawReward() const;
    void MissionCreate();
    void MissionTimerUpdate();
    void MissionTimeIsOut();
    void RemoveMission();

    Inject<GameProgressFactory> _progresses{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<GameFlags> _flags{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<BoostSystem> _boosts{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<PlayerView> _player{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<RankSystem> _rankSystem{this};
    Inject<LevelSystem> _levelSystem{this};

    Ref<GameProgress> _missionStartProgress;
    Ref<GameProgress> _missionTimeProgress;
    std::unique_ptr<SWATMissionData> _currentMission;
};

} // namespace sh
