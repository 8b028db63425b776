/*
 * Declares the service that turns the Exp parameter into ranks. Listeners get the bar's fill, the
 * new rank and the end of the setup as events, and the getters give the matching numbers and text.
 */
#pragma once

#include <string>

#include "core/Interfaces.h"
#include "engine/scene/Container.h"

namespace sh {

class AppEventProvider;
class GameBalanceConfigs;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class LevelSystem;
class PointsFactory;
class WindowsSystem;
struct RankConfig;

/// Turns experience into the player's rank.
class RankSystem : public Service, public IGameProgress {
public:
    // Raised once, after the first level has loaded; whoever subscribes later has to ask IsInited.
    Event<> OnInit;
    /// With the new rank.
    Event<int> OnRankIncreased;
    /// With how full the experience bar is, from 0 to 1.
    Event<float> OnUpdateProgress;

    void Init();
    bool IsInited() const { return _isInited; }

    int GetCurrentRank() const;
    const RankConfig& GetCurrentRankData() const;
    std::string GetExpText() const;
    int GetCurrentExp() const;
    int GetTargetExp() const;
    // Set before OnExpChanged raises OnUpdateProgress, so a listener can read the change behind
    // it.
    float GetExpDelta() const { return _expDelta; }

private:
    void OnLoadedLevel();
    void StartCounting();
    void RestoreRankFromAreas();
    void OnExpChanged();
    void ScheduleRankUp();
    void RankUp();
    void OpenRewardWindow();

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<PointsFactory> _points{this};
    Inject<WindowsSystem> _windows{this};
    Inject<AppEventProvider> _eventProvider{this};

    Ref<GameParam> _exp;
    Ref<GameParam> _playerLevel;
    // Empty until the first level has loaded.
    Ref<GameProgress> _expProgress;
    // Experience at the last update, the base of the next difference.
    float _currentExp = 0;
    float _expDelta = 0;
    bool _isInited = false;
};

} // namespace sh
