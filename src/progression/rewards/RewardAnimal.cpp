/*
 * Runs a dog up to the player, lets it offer a reward for an ad, and makes it follow him
 * afterwards. Tick steers and, once the dog is close and nothing is in the way, opens the window.
 * The agent is then switched off, which idles Tick until the ad succeeds; a refusal or a failed ad
 * raises OnReject instead. Reset prepares the animal for a new run and has to precede its first
 * Tick.
 */
#include "progression/rewards/RewardAnimal.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/camera/GameCamera.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "engine/nav/NavAgent.h"
#include "ui/rewards/RewardAnimalWindow.h"
#include "world/player/PlayerView.h"

namespace sh {

SH_COMPONENT(RewardAnimal);

namespace {

constexpr float DEFAULT_SPEED = 1.2f;
constexpr float AGENT_STOPPING_DISTANCE = 0.3f;
// Slightly above the stopping distance, so a follower that halts at 0.3 counts as idle and not as
// moving.
constexpr float RESTING_DISTANCE = 0.31f;
constexpr float AGENT_ROTATION_EXTRA_SPEED = 10;

} // namespace

void RewardAnimal::Describe(Fields& fields) {
    BaseUnitView::Describe(fields);
    SH_FIELDS(fields, _navMeshAgent, _dogHead);
    fields.Require({"navMeshAgent", "dogHead"});
}

void RewardAnimal::Reset(const RewardAnimalSpawnData& spawnData) {
    _dogHead->Deactivate();
    _navMeshAgent->SetEnabled(true);
    // The approach must get below AGENT_STOPPING_DISTANCE to open the window, so the agent may not
    // halt at that distance yet.
    _navMeshAgent->SetStoppingDistance(0);
    _navMeshAgent->SetSpeed(DEFAULT_SPEED);
    _navMeshAgent->Warp(spawnData.Position);
    _navMeshAgent->SetDestination(_player->Position());
    _currentState = AnimalRewardState::None;
    SetState(UnitState::Moving);
}

void RewardAnimal::Tick(float deltaTime) {
    if (!_navMeshAgent->IsEnabled())
        return;
    SteeringExtraRotation(*_navMeshAgent, AGENT_ROTATION_EXTRA_SPEED, deltaTime);
    _navMeshAgent->SetDestination(_player->Position());

    const float distance = _navMeshAgent->RemainingDistance();
    // Also before the ad: it may have to wait at the player's feet until his window closes.
    SetState(distance < RESTING_DISTANCE ? UnitState::Idle : UnitState::Moving);
    if (_currentState == AnimalRewardState::None && distance < AGENT_STOPPING_DISTANCE && CanInterruptPlayer())
        OpenWindow();
}

/// A window that waits in the queue may be dropped unanswered, and the animal would then stand for ever.
bool RewardAnimal::CanInterruptPlayer() const {
    return !_windows->IsWindowOpened() && !_gameCamera->IsMoving();
}

void RewardAnimal::OpenWindow() {
    const RewardAnimalWindowData data{_balance->DefaultBalance().RewardAnimalConfig.Lifetime,
                                      {this, &RewardAnimal::RemoveAnimal},
                                      {this, &RewardAnimal::ShowAd}};
    // The agent stays on if the window did not open, so a later Tick tries again.
    if (!_windows->OpenWindow<RewardAnimalWindow>({data}))
        return;
    _navMeshAgent->SetEnabled(false);
    SetState(UnitState::Idle);
}

void RewardAnimal::ShowAd() {
    _ad.Show(AdPlacement::rewarded_animal, {this, &RewardAnimal::OnAdCompleted});
}

void RewardAnimal::OnAdCompleted(bool success) {
    if (!success) {
        RemoveAnimal();
        return;
    }
    _dogHead->Activate();
    SetCurrentState(AnimalRewardState::Follow);
    OnGetReward(*this);
}

void RewardAnimal::SetCurrentState(AnimalRewardState state) {
    // The new state is stored in any case; only a change to Follow wakes the agent, and a repeated
    // Follow does nothing.
    if (std::exchange(_currentState, state) == state || state != AnimalRewardState::Follow)
        return;
    _navMeshAgent->SetEnabled(true);
    _navMeshAgent->SetStoppingDistance(AGENT_STOPPING_DISTANCE);
}

void RewardAnimal::UpgradeSpeed(float speed) {
    _navMeshAgent->SetSpeed(speed);
}

} // namespace sh
