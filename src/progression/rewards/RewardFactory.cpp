/*
 * Hands out reward cases and animals from pools and takes them back, keeping a separate case
 * cooldown for each owner. SpawnCase blocks the owner with a huge cooldown and listens for
 * OnGetReward; DespawnCase then swaps that for the configured one. Tick counts the cooldowns down
 * and drives the animals, and the end of a level returns everything still out.
 */
#include "progression/rewards/RewardFactory.h"

#include <limits>

#include "core/balance/GameBalanceConfigs.h"
#include "core/enums/AdRewardType.h"
#include "core/level/LevelSystem.h"
#include "core/state/AppEventProvider.h"
#include "engine/anim/Tween.h"
#include "engine/base/Lists.h"
#include "progression/rewards/RewardAnimal.h"
#include "progression/rewards/RewardCase.h"

namespace sh {

namespace {

constexpr float JUMP_HEIGHT = 0.3f;
constexpr float JUMP_TIME = 0.5f;
// Tick cannot wear this down: floats of this size lie about 2e31 apart, so subtracting a frame
// time rounds back to the same value.
constexpr float WHILE_THE_CASE_LIES = std::numeric_limits<float>::max();

} // namespace

void RewardFactory::Construct() {
    _levelSystem->OnDestroyLevel.Add(this, &RewardFactory::OnDestroyLevel);
}

void RewardFactory::Tick(float deltaTime) {
    if (_firstCooldown > 0)
        _firstCooldown -= deltaTime;
    for (Cooldown& cooldown : _spawnCaseCooldown)
        cooldown.Seconds -= deltaTime;
    // Goes by index and reads the size each time, so the loop stays valid if an animal leaves the
    // list during its own Tick.
    for (size_t i = 0; i < _animals.size(); ++i)
        _animals[i]->Tick(deltaTime);
}

// The hold set by RunFirstCooldown is tested only here, while the rule against two gold cases in a
// row is tested only in SpawnCase. An owner without an entry is not cooling.
bool RewardFactory::CanSpawnCase(const Component& owner) const {
    const auto isCooling = [&](const Cooldown& cooldown) { return cooldown.Owner == &owner && cooldown.Seconds > 0; };
    return _firstCooldown <= 0 && !AnyOf(_spawnCaseCooldown, isCooling);
}

void RewardFactory::RunFirstCooldown() {
    _firstCooldown = _balance->DefaultBalance().RewardCaseConfig.Cooldown;
}

// The reference points into a vector that grows here, so do not keep it across a call for another
// owner. A new entry starts at 0 seconds, free to spawn.
RewardFactory::Cooldown& RewardFactory::CooldownOf(Component& owner) {
    if (Cooldown* known = FindIf(_spawnCaseCooldown, [&](const Cooldown& entry) { return entry.Owner == &owner; }))
        return *known;
    _spawnCaseCooldown.push_back({&owner});
    return _spawnCaseCooldown.back();
}

Ref<RewardCase> RewardFactory::SpawnCase(Component& owner, Vec3 startPosition, Vec3 endPosition, bool isGold) {
    // The gold rule spans all owners: after a gold case at one, a gold request at another is
    // refused until an ordinary case has spawned.
    if (CooldownOf(owner).Seconds > 0 || (_lastCaseIsGold && isGold))
        return nullptr;
    _lastCaseIsGold = isGold;
    CooldownOf(owner).Seconds = WHILE_THE_CASE_LIES;

    RewardCase& item = _casePool->Spawn();
    item.Reset({startPosition, isGold});
    item.SetOwner(owner);
    item.OnGetReward.Add(this, &RewardFactory::DespawnCase);
    _cases.emplace_back(&item);
    _eventProvider->TriggerEvent(GameEvents::AdOffer, {AdRewardType::rewarded_case});
    tween::Jump(item.GetNode(), endPosition, JUMP_HEIGHT, 1, JUMP_TIME);
    return &item;
}

void RewardFactory::DespawnCase(RewardCase& item) {
    // A case no longer in the list is ignored, so a repeated call cannot restart the cooldown or
    // despawn it twice.
    if (!RemoveFirst(_cases, &item))
        return;
    if (const Ref<Component> owner = item.Owner())
        CooldownOf(*owner).Seconds = _balance->DefaultBalance().RewardCaseConfig.Cooldown;
    // SpawnCase adds a handler on each use, so they are dropped here before the object is used
    // again.
    item.OnGetReward.Clear();
    _casePool->Despawn(item);
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::GotRewardCase);
}

RewardAnimal& RewardFactory::SpawnAnimal(const RewardAnimalSpawnData& data) {
    RewardAnimal& animal = _animalPool->Spawn();
    animal.Reset(data);
    _animals.emplace_back(&animal);
    _eventProvider->TriggerEvent(GameEvents::AdOffer, {AdRewardType::rewarded_animal});
    return animal;
}

void RewardFactory::DespawnAnimal(RewardAnimal& animal) {
    RemoveFirst(_animals, &animal);
    animal.OnGetReward.Clear();
    animal.OnReject.Clear();
    _animalPool->Despawn(animal);
}

void RewardFactory::OnDestroyLevel() {
    while (!_cases.empty())
        DespawnCase(*_cases.front());
    // Cleared after the cases, because each DespawnCase writes a cooldown for its owner.
    _spawnCaseCooldown.clear();
    while (!_animals.empty())
        DespawnAnimal(*_animals.front());
}

} // namespace sh
