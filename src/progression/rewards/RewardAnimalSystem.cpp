/*
 * Runs the reward animal's cycle on two timers. The spawn timer sends an animal; a refusal
 * dismisses it, while an accepted reward adds two bonuses and starts the lifetime timer, whose end
 * removes them. Both ways lead to DismissAnimal, which starts the spawn timer again. Timers and
 * bonuses outlive a level but the animal does not, so _currentAnimal may be empty while a bonus is
 * running.
 */
#include "progression/rewards/RewardAnimalSystem.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/state/BonusSystem.h"
#include "core/state/GameFlags.h"
#include "core/timing/GameProgressFactory.h"
#include "progression/rewards/RewardAnimal.h"
#include "progression/rewards/RewardFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

/// The animal trots this much slower than the player, and so stays behind him.
constexpr float FOLLOW_LAG = 0.1f;
/// After finding no place in the player's room to come from.
constexpr float RETRY_DELAY = 10;

} // namespace

void RewardAnimalSystem::Init() {
    _levelSystem->OnLoadedLevel.Add(this, &RewardAnimalSystem::OnFirstLevel);
    _levelSystem->OnDestroyLevel.Add(this, &RewardAnimalSystem::OnDestroyLevel);
}

const RewardAnimalConfig& RewardAnimalSystem::Config() const {
    return _balance->DefaultBalance().RewardAnimalConfig;
}

void RewardAnimalSystem::OnFirstLevel() {
    // The timers are made once and serve the later levels too.
    _levelSystem->OnLoadedLevel.Remove(this, &RewardAnimalSystem::OnFirstLevel);

    _rewardAnimalSpawnProgress =
        _progresses->CreateProgress(this, GameParamType::RewardTime, static_cast<float>(Config().FirstDelay), false);
    _rewardAnimalSpawnProgress->CompletedEvent.Add(this, &RewardAnimalSystem::SpawnAnimal);
    _rewardAnimalLifetimeProgress =
        _progresses->CreateProgress(this, GameParamType::Timer, static_cast<float>(Config().Lifetime), false);
    _rewardAnimalLifetimeProgress->CompletedEvent.Add(this, &RewardAnimalSystem::RemoveAnimal);
    _rewardAnimalLifetimeProgress->Pause();

    // With the flag already set there is nothing to wait for; otherwise the countdown stands still
    // until the flag changes.
    if (!_flags->Has(GameFlag::TutorialSaveStep9)) {
        _rewardAnimalSpawnProgress->Pause();
        _flags->FlagChange.Add(this, &RewardAnimalSystem::OnFlagChange);
    }
}

void RewardAnimalSystem::OnFlagChange(GameFlag flag, bool) {
    if (flag != GameFlag::TutorialSaveStep9)
        return;
    _flags->FlagChange.Remove(this, &RewardAnimalSystem::OnFlagChange);
    _rewardAnimalSpawnProgress->Play();
}

/// A bonus that is running goes on in the next level, without its animal.
void RewardAnimalSystem::OnDestroyLevel() {
    _currentAnimal = nullptr;
    // True when the spawn timer is done and no bonus runs, as with an animal still waiting for its
    // answer. No dismissal will follow, so the timer is restarted here. With a bonus running,
    // RemoveAnimal does that later.
    const bool isCycleStopped = _rewardAnimalSpawnProgress && _rewardAnimalSpawnProgress->IsCompleted() &&
                                !_rewardAnimalLifetimeProgress->IsActive();
    if (isCycleStopped)
        _rewardAnimalSpawnProgress->Reset();
    OnDeactivate();
}

Ref<BasePointView> RewardAnimalSystem::FindSpawnPoint() const {
    const auto distance = [&](const BasePointView& point) {
        return glm::distance(point.Position(), _player->Position());
    };
    Ref<BasePointView> nearest;
    // At equal distance the later point wins; the result is empty if the room has none.
    for (const Ref<BasePointView>& point : _points->GetPointsViewTypeOf(PointType::SpawnRewardAnimal))
        if (point->RoomId == _levelSystem->CurrentRoomId() && (!nearest || distance(*point) <= distance(*nearest)))
            nearest = point;
    return nearest;
}

void RewardAnimalSystem::SpawnAnimal() {
    const Ref<BasePointView> point = FindSpawnPoint();
    if (!point) {
        // Holds until an animal does come, when the target becomes Cooldown.
        _rewardAnimalSpawnProgress->SetTarget(RETRY_DELAY);
        _rewardAnimalSpawnProgress->Reset();
        return;
    }
    _currentAnimal = &_rewardFactory->SpawnAnimal({point->Position()});
    _currentAnimal->OnGetReward.Add(this, &RewardAnimalSystem::OnGetReward);
    _currentAnimal->OnReject.Add(this, &RewardAnimalSystem::DismissAnimal);
    // Only the length is set here. The count starts in DismissAnimal, so the cooldown runs from
    // the animal's departure.
    _rewardAnimalSpawnProgress->SetTarget(Config().Cooldown);
}

void RewardAnimalSystem::OnGetReward(RewardAnimal& animal) {
    _bonuses->AddBonus(GameParamType::PlayerSpeed, Config().SpeedUpPercentIncrease);
    _bonuses->AddBonus(GameParamType::BoostIncome, Config().IncomePercentIncrease);
    // Computed after AddBonus, so that the new bonus counts: a MoveSpeed of 5 and a bonus value of
    // 1.2 give 5 * 1.2 - 0.1 = 5.9.
    animal.UpgradeSpeed(_player->MoveSpeed() * _bonuses->GetBonusValue(GameParamType::PlayerSpeed) - FOLLOW_LAG);
    _rewardAnimalLifetimeProgress->Reset();
    OnActivate();
}

void RewardAnimalSystem::RemoveAnimal() {
    _bonuses->RemoveBonus(GameParamType::PlayerSpeed, Config().SpeedUpPercentIncrease);
    _bonuses->RemoveBonus(GameParamType::BoostIncome, Config().IncomePercentIncrease);
    // False if the level ended during the bonus; OnDestroyLevel has raised OnDeactivate by then.
    const bool wasFollowed = _currentAnimal != nullptr;
    DismissAnimal();
    if (wasFollowed)
        OnDeactivate();
}

void RewardAnimalSystem::DismissAnimal() {
    if (const Ref<RewardAnimal> animal = std::exchange(_currentAnimal, nullptr))
        _rewardFactory->DespawnAnimal(*animal);
    // Needed without an animal too, or none would come again after a bonus that outlived its
    // level.
    _rewardAnimalSpawnProgress->Reset();
}

} // namespace sh
