#include "core/level/LevelSystem.h"

#include "core/SceneData.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/config/Prefabs.h"
#include "core/config/ProjectSettings.h"
#include "core/state/GameSystem.h"
#include "core/timing/InvokeSystem.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "services/connection/RemoteConfigConnectionSystem.h"
#include "world/areas/RoomEnterListener.h"

namespace sh {

namespace {

int IdOf(const Prefab& level) {
    return level.Component["id"].AsInt();
}

RemoteConfigPair VariantOf(const Prefab& level) {
    const Json* variant = level.Component.Find("rConfig");
    return variant ? FromJson<RemoteConfigPair>(*variant) : RemoteConfigPair();
}

} // namespace

// Wrong data in a later level stops the start: found only once a player reached that level, it would fail halfway
// through loading it and cost the player's progress.
void LevelSystem::Construct() {
    for (const Prefab& level : _prefabs->LoadAllPrefabs<LevelView>())
        GetContainer().Resolve<Templates>().Check(level.Name);
}

void LevelSystem::LoadNextLevel() {
    LoadLevel(_projectSettings->DevBuild ? 1 : std::min(_game->Level(), _balance->DefaultBalance().MaxLevels));
}

void LevelSystem::LoadLevel(int id) {
    if (_currentLevel)
        DestroyLevel();
    if (_projectSettings->DevBuild)
        _currentLevel = FindPlacedLevel();
    if (!_currentLevel)
        _currentLevel = TryLoadLevel(id);
    if (!_currentLevel)
        return;

    _currentLevel->SetActive(true);
    _isLevelLoaded = true;
    OnLoadedLevel();
    OnAllInited();
    _currentRoomId = FIRST_ROOM_ID;
}

Ref<LevelView> LevelSystem::FindPlacedLevel() {
    Ref<LevelView> level = _root->GetNode().GetComponentInChildren<LevelView>(Inactive::Include);
    if (level)
        GetContainer().BindInstance(*level);
    return level;
}

Ref<LevelView> LevelSystem::TryLoadLevel(int id) {
    if (const Prefab* level = ChooseTemplate(id))
        return _prefabs->Copy(*level, _root->GetNode(), "", false).GetComponent<LevelView>();
    Log::Warning("(0001) Level with index {} not found", id);
    return nullptr;
}

const Prefab* LevelSystem::ChooseTemplate(int id) const {
    const RemoteConfigPair wanted{_remoteConfigSystem->ConfigTestId(), _remoteConfigSystem->ConfigGroup()};
    const auto isWanted = [&](const Prefab& level) { return IdOf(level) == id && VariantOf(level) == wanted; };
    const auto isDefault = [&](const Prefab& level) { return IdOf(level) == id && VariantOf(level).Id == 0; };
    const Prefab* variant = _prefabs->LoadPrefab<LevelView>(isWanted);
    return variant ? variant : _prefabs->LoadPrefab<LevelView>(isDefault);
}

void LevelSystem::DestroyLevel() {
    UnsubscribeOnEvents();
    _isLevelLoaded = false;
    InvokeSystem::Clear();
    // A handler that threw would take the rest of this with it, and the load that called it: the old level would stay
    // in the scene, the next would never load, and the loading step, which destroys the level again when a load
    // fails, would throw once more and never end.
    Guarded(OnDestroyLevel);
    GetContainer().Unbind<LevelView>();
    if (_currentLevel)
        _currentLevel->GetNode().Destroy();
}

void LevelSystem::RestartLevel() {
    _isLevelLoaded = false;
    OnDestroyLevel();
    InvokeSystem::Clear();
    OnLoadedLevel();
}

void LevelSystem::GameStart() {
    OnGameStart();
    SubscribeOnEvents();
}

void LevelSystem::SubscribeOnEvents() {
    if (_currentLevel)
        for (const Ref<RoomEnterListener>& listener : _currentLevel->RoomEnterListeners())
            listener->RoomChangeEvent.Add(this, &LevelSystem::UpdateCurrentRoom);
}

void LevelSystem::UnsubscribeOnEvents() {
    if (_currentLevel)
        for (const Ref<RoomEnterListener>& listener : _currentLevel->RoomEnterListeners())
            listener->RoomChangeEvent.Remove(this, &LevelSystem::UpdateCurrentRoom);
}

} // namespace sh
