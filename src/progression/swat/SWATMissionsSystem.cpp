/*
 * Alternates two timers: one counts the pause between missions, the other the time allowed for a
 * mission. When the first ends, MissionCreate builds a mission and starts the second;
 * RemoveMission, reached by payment, timeout or the end of the level, switches them back. Both
 * timers are made for each level, but only once VisitorsUnlocked is set. Deliveries and completion
 * come from outside through the public methods, and other code follows along by the events.
 */
#include "progression/swat/SWATMissionsSystem.h"

#include <array>

#include "core/balance/GameBalanceConfigs.h"
#include "core/camera/GameCamera.h"
#include "core/level/LevelSystem.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "core/tools/Random.h"
#include "core/widgets/UIFactory.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "progression/ranks/RankSystem.h"
#include "services/boosts/BoostSystem.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

constexpr std::array TITLES{"hostage release", "assault", "secret mission"};
// A mission asks for every one of these, each with its own random amount.
constexpr std::array SUPPLIES{GameParamType::Res1, GameParamType::Res2, GameParamType::Res4};
constexpr float FLYING_ICONS = 10;

// Both ends can be drawn: for 2 and 4 it calls Range(2, 5), which lets 4 come up.
int RandomBetween(int least, int most) {
    return Random::Range(least, most + 1);
}

} // namespace

void SWATMissionsSystem::Construct() {
    _levelSystem->OnLoadedLevel.Add(this, &SWATMissionsSystem::Init);
    _levelSystem->OnDestroyLevel.Add(this, &SWATMissionsSystem::OnDestroyLevel);
}

const SWATMissionSettings& SWATMissionsSystem::Settings() const {
    return _balance->DefaultBalance().SwatMissionSettings;
}

void SWATMissionsSystem::Init() {
    if (_flags->Has(GameFlag::VisitorsUnlocked))
        CreateTimers();
    else
        _flags->FlagChange.Add(this, &SWATMissionsSystem::OnFlagChange);
}

void SWATMissionsSystem::OnFlagChange(GameFlag flag, bool) {
    if (flag != GameFlag::VisitorsUnlocked)
        return;
    // The timers must be created once per level, so the handler goes before a further change of
    // the flag can reach it.
    _flags->FlagChange.Remove(this, &SWATMissionsSystem::OnFlagChange);
    CreateTimers();
}

void SWATMissionsSystem::CreateTimers() {
    _missionStartProgress = _progresses->CreateProgress(this, GameParamType::Timer, Settings().MissionInterval, false);
    _missionStartProgress->CompletedEvent.Add(this, &SWATMissionsSystem::MissionCreate);

    _missionTimeProgress = _progresses->CreateProgress(this, GameParamType::RewardTime, Settings().MissionTime, false);
    _missionTimeProgress->UpdatedEvent.Add(this, &SWATMissionsSystem::MissionTimerUpdate);
    _missionTimeProgress->CompletedEvent.Add(this, &SWATMissionsSystem::MissionTimeIsOut);
    // Only the mission timer is held, so a level begins with the interval and not with a mission.
    _missionTimeProgress->Pause();
}

void SWATMissionsSystem::OnDestroyLevel() {
    // Must precede RemoveProgresses, because ending a mission still touches both timers. Without a
    // mission it returns early, so timers that were never created are not used.
    RemoveMission();
    // Needed when the flag never changed during the level; otherwise the next Init could subscribe
    // a second time.
    _flags->FlagChange.Remove(this, &SWATMissionsSystem::OnFlagChange);
    _progresses->RemoveProgresses(this);
}

int SWATMissionsSystem::DrawReward() const {
    // Drawn even when the rank has its own row, so such a rank uses two random draws. This value
    // counts only for a rank without a row.
    const int anyRank = RandomBetween(Settings().MinRewardAmount, Settings().MaxRewardAmount);
    const int rank = _rankSystem->GetCurrentRank();
    const auto* row = FindIf(Settings().Reward, [&](const Int2LevelMinMaxConfig& r) { return r.Level == rank; });
    return row ? RandomBetween(row->MinAmount, row->MaxAmount) : anyRank;
}

void SWATMissionsSystem::MissionCreate() {
    _currentMission = std::make_unique<SWATMissionData>();
    SWATMissionData& mission = *_currentMission;
    const float reward = static_cast<float>(DrawReward()) * _boosts->GetBoostValue(GameParamType::BoostIncome);
    // The fraction is cut off: a draw of 150 with a boost of 1.25 gives 187.5 and pays 187.
    mission.RewardAmount = static_cast<int>(reward);
    mission.Name = Random::RandomValue(TITLES);
    for (const GameParamType supply : SUPPLIES)
        mission.Resources.emplace_back(supply,
                                       RandomBetween(Settings().MinResourceAmount, Settings().MaxResourceAmount));
    mission.Timer = _missionTimeProgress;

    // Raised once the name, reward, supplies and timer are all filled in, so handlers can read the
    // whole mission.
    MissionCreated(mission);
    // Reset now and held, so the full interval runs again when RemoveMission calls Play.
    _missionStartProgress->Reset()->Pause();
    _missionTimeProgress->Play();
}

void SWATMissionsSystem::MissionTimerUpdate() {
    // Whole seconds, never below zero: 125.7 left becomes 125 and is shown as 02m:05s.
    const int seconds = std::max(0, static_cast<int>(_missionTimeProgress->LeftValue()));
    MissionTimeUpdate(fmt::format("{0:02}m:{1:02}s", seconds / 60, seconds % 60));
}

void SWATMissionsSystem::MissionTimeIsOut() {
    if (_currentMission)
        MissionTimeout(*_currentMission);
    // A completed mission is still paid at timeout, and GetReward then removes it, so the next
    // call finds nothing. An incomplete one is skipped by GetReward and dropped unpaid by that
    // next call.
    GetReward();
    RemoveMission();
}

void SWATMissionsSystem::CarArrived() {
    if (_currentMission)
        OnCarArrived(*_currentMission);
}

void SWATMissionsSystem::UpdateProgress(GameParamType res, int amount) {
    const Ref<SWATMissionData> mission = CurrentMission();
    if (!mission)
        return;
    if (auto* line = FindIf(mission->Resources, [&](const RequireProgressItem& item) { return item.Type == res; }))
        line->UpdateProgress(amount);
    // Raised even if no line of the order matches the resource.
    mission->ProgressUpdate(*mission);
}

// Does not look at the supplies; the caller decides when the order is full. Payment waits for
// GetReward.
void SWATMissionsSystem::MissionComplete() {
    if (!_currentMission)
        return;
    MissionCompleted(*_currentMission);
    _currentMission->State = SWATMissionData::MissionState::Complete;
    _eventProvider->TriggerEvent(GameEvents::SWATMissionComplete);
}

void SWATMissionsSystem::GetReward() {
    if (!_currentMission || !_currentMission->IsComplete())
        return;
    _gameSystem->AddCurrency(GameParamType::Soft, _currentMission->RewardAmount, SoftReceivedPlace::swat_mission);
    _uiFactory->SpawnResourceBubble(GameParamType::Soft, FLYING_ICONS,
                                    Vec2(_gameCamera->SceneCam()->WorldToScreen(_player->Position())));
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::SendSWATCar);
    // Stays last, because the reward is read from the mission that this gives up.
    RemoveMission();
}

void SWATMissionsSystem::RemoveMission() {
    if (!_currentMission)
        return;
    // Emptied before the event, so handlers of MissionRemove already find no current mission and a
    // nested call returns at once. Ownership then passes to the scene.
    std::unique_ptr<SWATMissionData> mission = std::move(_currentMission);
    MissionRemove(*mission);
    GetScene().Retire(std::move(mission));

    _missionStartProgress->Play();
    _missionTimeProgress->Reset()->Pause();
}

} // namespace sh
