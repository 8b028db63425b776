#pragma once

#include <string>
#include <vector>

#include "core/BaseView.h"
#include "core/Interfaces.h"
#include "core/balance/BasePointConfig.h"
#include "engine/async/Task.h"
#include "world/points/PointContracts.h"

namespace sh {

class AppEventProvider;
class BaseWindow;
class ClipAnimation;
class GameBalanceConfigs;
class GameCamera;
class GameFlags;
class GameParamFactory;
class GameProgressFactory;
class GameSystem;
class LockPoint;
class PlayerView;
class PointsFactory;
class PointStorageView;
class RankSystem;
class WindowsSystem;
struct BalanceConfig;
struct PointData;

/// One line of a point's price.
struct PointPrice {
    int Level = 0;
    GameParamType Type = GameParamType::None;
    float Target = 0;
    float Current = 0;
    bool IsCompleted = false;

    float Remaining() const { return Target - Current; }
};

/// Every interactive place of a level: its identity, its price, its rank lock and its saved record.
/// PointsFactory configures, starts and clears it, and ticks it when it is an ITickedPoint. One that is bought on a pad
/// derives from BuyablePoint.
class BasePointView : public BaseView, public IGameParam, public IGameProgress {
public:
    bool IsUpgradable = false;
    int RoomId = 1;
    /// Purchases are reported only for ids above 0.
    int PointId = -1;
    std::vector<PointPrice> Prices;
    Event<BasePointView&> OnBought;

    void Describe(Fields& fields) override;

    virtual bool IsBought() const { return _isBought; }
    virtual int PlaceId() const { return _placeId; }
    /// `config` is the balance's row for this kind of point, or an empty row. It outlives the point.
    virtual void SetConfig(const BasePointConfig& config);
    virtual void UpdateInfo() {}
    virtual void Play() {}
    /// Credits the current level's line of that type. True when this completes the level.
    virtual bool Buy(GameParamType type, float value);
    /// Not by the player: bought in an earlier session, or from the start.
    virtual void CompleteBuy(bool byPlayer);
    /// Shows the unbought state.
    virtual void Block() {}
    virtual void UpdateText() {}
    virtual void ShowLockedObject();
    virtual void HideLockedObject();
    virtual void OnClear() {}

    PointType Type() const { return _type; }
    int ID() const { return _globalId; }
    void SetId(int id) { _globalId = id; }
    int Level() const { return _level; }
    int Region() const { return _region; }
    void SetRegion(int region) { _region = region; }
    /// Null until the base SetConfig has run.
    const BasePointConfig* Config() const { return _config; }
    int OpenPlayerLevel() const { return _openPlayerLevel; }
    Ref<LockPoint> LockedObject() const { return _lockedObject; }
    bool IsUnlock() const { return _isUnlock; }
    bool PlayerEnter() const { return _playerEnter; }
    bool ExpandIsBought() const { return !_roomExpandPoint || _roomExpandPoint->IsBought(); }
    void SetIsBoughtPoint() { _isBought = true; }

    void LoadSave(const PointData& pointData);
    /// What has been paid towards the current level, despite the name of the stored member.
    int GetRemainingMoney() const;
    /// What is still to be paid for the current level.
    int PriceLeft() const;

    /// Starts paying the current level step by step, unless that is already going on.
    void SpendCurrency(PointStorageView& storage);
    float GetPercentValue(float targetValue, float delta) const;
    float SetSpendCurrenValue(float delta) const;

    std::string GetPriceText(int level, bool nextLevel = false) const;
    std::string GetUpgradePriceText(int level, bool nextLevel = false) const;
    std::string GetPriceText() const;
    bool IsCap(int level) const;
    bool IsCapLevels(int level) const;
    bool PriceReached(int level) const;
    bool PriceReached() const;

protected:
    const BalanceConfig& Balance() const;
    /// Null when the config has no row of exactly that level.
    static const PointLevelConfig* FindLevelRow(const BasePointConfig& config, int level);
    static float FirstLevelParam(const BasePointConfig& config, GameParamType type, float fallback);
    /// Gives the point an unsaved parameter for each of the row's.
    void CreateLevelParams(const PointLevelConfig& row);
    /// Sets both the point's and the player's own "on the pad" flags.
    void SetPlayerOnPad(bool entered);
    /// Plays the point's own clip, when it has one.
    void PlayAnimation();
    /// A paying run ended because the player had no money left.
    virtual void OnOutOfMoney() {}

    Inject<AppEventProvider> _eventProvider{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<RankSystem> _rankSystem{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<WindowsSystem> _windows{this};
    Inject<PointsFactory> _points{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<GameFlags> _flags{this};
    Inject<PlayerView> _playerView{this};

    Ref<ClipAnimation> _animation;
    Ref<Node> _unlockCameraPoint;
    const BasePointConfig* _config = nullptr;
    PointType _type = PointType::None;
    int _placeId = 0;
    int _level = 0;
    bool _isBought = false;
    bool _isUnlock = false;
    bool _playerEnter = false;

private:
    void FillUpgradePrices();
    PointPrice* CurrentLine();
    void CheckLevelIncreased();
    void OnLevelIncreased(BaseWindow& window);

    Task Pay(Ref<PointStorageView> storage);
    bool PayStep(const PointPrice& line, PointStorageView& storage);
    int StepAmount(const PointPrice& line) const;

    int _globalId = 0;
    int _startLevel = 1;
    bool _overrideConfig = false;
    BasePointConfig _localConfig;
    int _openPlayerLevel = 0;
    Ref<LockPoint> _lockedObject;
    Ref<BasePointView> _roomExpandPoint;
    float _spendMoneyValue = 0;
    int _region = 0;
    Task _paying;
};

} // namespace sh
