#pragma once

#include "core/level/LevelView.h"

namespace sh {

class GameBalanceConfigs;
class GameSystem;
class Prefabs;
class RemoteConfigConnectionSystem;
class SceneData;
struct Prefab;
struct ProjectSettings;

/// Loads and destroys levels, and knows which room the player is in.
class LevelSystem : public Service {
public:
    /// The old level is still there.
    Event<> OnDestroyLevel;
    // These three follow one another when a level has been made.
    Event<> OnLoadedLevel;
    Event<> OnAllInited;
    Event<> OnGameStart;
    /// Raised through PlayLevel, by the tutorial.
    Event<> OnPlayLevel;

    /// Reads every level template once.
    void Construct() override;

    bool IsLevelLoaded() const { return _isLevelLoaded; }
    Ref<LevelView> CurrentLevel() const { return _currentLevel; }
    int CurrentRoomId() const { return _currentRoomId; }

    /// The level of the current level number; past the last level, the last again.
    void LoadNextLevel();
    /// Without a template of that id no level is left, and nothing is announced.
    void LoadLevel(int id);
    void DestroyLevel();
    /// Announces the same level's end and start, without making it anew.
    void RestartLevel();

    /// From then on the room listeners of the level tell which room the player is in.
    void GameStart();
    void PlayLevel() { OnPlayLevel(); }
    void UpdateCurrentRoom(int roomId) { _currentRoomId = roomId; }
    void SubscribeOnEvents();
    void UnsubscribeOnEvents();

private:
    static constexpr int FIRST_ROOM_ID = 1;

    Ref<LevelView> FindPlacedLevel();
    Ref<LevelView> TryLoadLevel(int id);
    const Prefab* ChooseTemplate(int id) const;

    Inject<ProjectSettings> _projectSettings{this};
    Inject<SceneData> _root{this};
    Inject<Prefabs> _prefabs{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<RemoteConfigConnectionSystem> _remoteConfigSystem{this};
    Inject<GameSystem> _game{this};

    Ref<LevelView> _currentLevel;
    bool _isLevelLoaded = false;
    int _currentRoomId = FIRST_ROOM_ID;
};

} // namespace sh
