#pragma once

#include "core/enums/SoftReceivedPlace.h"
#include "core/params/GameParam.h"
#include "core/save/SaveData.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Container.h"
#include "services/analytics/SoftReceivedEventData.h"

namespace sh {

class AdSystem;
class AIPoliceSystem;
class AppEventProvider;
class ConnectionSystem;
class GameBalanceConfigs;
class GameFlags;
class GameParamFactory;
class GameProgressFactory;
class LevelSystem;
class LoadingSystem;
class SaveSystem;
class UpgradePlayerSystem;
class WindowsSystem;

enum class GameState { Loading, Play, Pause };

/// The game's own state: loading or playing, the currencies, the level number and the change of day.
/// All money is earned and spent here. Its other values are found with `GetParam<GameSystem>(type)`.
class GameSystem : public Service, public IGameParam, public IGameProgress, public ITickableSystem {
public:
    /// The hour of server time at which a new day begins.
    static constexpr int DAILY_HOURS = 4;

    Event<> OnResetLocalTimers;

    void Construct() override;
    void Init();
    void Tick(float deltaTime) override;

    GameState State() const { return _state; }
    bool GamePaused() const { return _state != GameState::Play; }
    void SetLoading() { _state = GameState::Loading; }

    Ref<GameParam> Soft() const { return _soft; }
    Ref<GameParam> Hard() const { return _hard; }
    void AddCurrency(GameParamType type, int value, SoftReceivedPlace place = SoftReceivedPlace::none);
    bool IsEnoughCurrency(GameParamType type, float needed) const;
    /// Does not check that there is enough. Spending is reported under the room that the player is in.
    void SpendCurrency(GameParamType type, float value, SoftReceivedPlace place = SoftReceivedPlace::none);
    /// Pays, and saves the game.
    void ClaimReward(GameParamType type, int amount, int id, SoftReceivedPlace place);
    void ChangeSoftEventData(SoftReceivedType type, SoftReceivedPlace place, int amount);

    void AddExp(int value);
    /// Raises the cap of one of the two dog zones.
    void AddPrisonersCount(GameParamType type, float value);

    int Level() const { return _level ? _level->IntValue() : 1; }
    void SetLevel(int level);
    void IncLevel();
    void ClearSoft();
    void ResetBoughtExpands();

    DateTime DailyRestartTime() const { return _dailyRestartTime; }
    float ToNextDayTime() const;
    /// Takes the saved time of the next daily reset.
    void SetGameParams(DateTime date);
    /// Begins a new day: the daily reward moves on if it was taken.
    void ResetLocalTimers();

    const std::vector<UpgradeParamAdData>& UpgradeParamsAds() const { return _upgradeParamsAds; }
    void SetUpgradeParamsData(std::vector<UpgradeParamAdData> list) { _upgradeParamsAds = std::move(list); }
    /// Counts a watched ad. True when that makes enough of them, and the caller should upgrade.
    bool TryUpgradeParamForAd(GameParamType paramType);
    /// "1/3", or empty when a single ad will do.
    std::string GetUpgradeParamByAdInfo(GameParamType paramType);

private:
    void CreateParams();
    Ref<GameParam> Param(GameParamType type) const;
    Ref<GameParam> Currency(GameParamType type) const;

    void OnLoadedGame();
    void OnLoadedLevel();
    void ShowRateWindow();
    void OnCompleteTimer();
    void SendSoftReceivedEvent();

    void SetCurrentDay();
    void CheckLocalTimers();
    void UpdateCurrentDay();

    UpgradeParamAdData& AdCounter(GameParamType paramType);
    const UpgradeParamAdConfig* AdPriceAtCurrentLevel(GameParamType paramType) const;

    Inject<GameFlags> _flags{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<LoadingSystem> _loader{this};
    Inject<LevelSystem> _levels{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<WindowsSystem> _windows{this};
    Inject<ConnectionSystem> _connection{this};
    Inject<AppEventProvider> _events{this};
    Inject<AdSystem> _ads{this};
    Inject<SaveSystem> _save{this};
    Inject<UpgradePlayerSystem> _playerUpgrades{this};
    Inject<AIPoliceSystem> _police{this};

    GameState _state = GameState::Loading;
    Ref<GameParam> _level;
    Ref<GameParam> _soft;
    Ref<GameParam> _hard;
    /// The number of the current minute of play, which analytics calls a level.
    Ref<GameParam> _levelTimer;
    SoftReceivedEventData _eventSoftIncome{SoftReceivedType::income};
    SoftReceivedEventData _eventSoftSpend{SoftReceivedType::spend};
    DateTime _dailyRestartTime;
    DateTime _lastVisitedDay;
    std::vector<UpgradeParamAdData> _upgradeParamsAds;
};

} // namespace sh
