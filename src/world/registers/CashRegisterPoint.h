#pragma once

#include "core/enums/SoftReceivedPlace.h"
#include "world/player/UnitContracts.h"
#include "world/points/BasePointView.h"

namespace sh {

class AIPoliceSystem;
class BonusSystem;
class BoostSystem;
class CameraLook;
class CollectableItem;
class CollectableItemsFactory;
class Device;
class FxFactory;
class GameProgress;
class InteractiveView;
class PlayerArrow;
class UIFactory;
class UpgradePlayerSystem;

/// Serves the first unit of its queue while the player or a cashier stands behind it, and keeps what the units
/// pay on a pile until the player collects it.
class CashRegisterPoint : public BasePointView, public IAIUnitPoint, public IBuyElement, public ITickedPoint {
public:
    /// A collection has begun, and nobody has paid since.
    bool CollectMoney = false;

    Event<> OnServe;
    Event<> StopCollectMoney;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void Tick(float deltaTime) override;

    bool CanComeOver() const override { return true; }
    void OnUnitComing(BaseUnitView&) override {}
    Vec3 GetPosition() const override { return _aiPoint->Position(); }
    void OnUnitCame(BaseUnitView&) override {}
    bool IsFree() const override { return _isFree; }
    void SetIsFree(bool isFree) override { _isFree = isFree; }
    Ref<AIUnitStayPoint> GetFreeAIUnitStayPoint() override;
    int PlaceId() const override { return _placeId; }

    using BasePointView::Buy;
    void Buy() override { Restore(); }
    void Block() override { SetActive(false); }
    void Restore() override;

    /// Empty when the queue is full.
    Ref<AIUnitStayPoint> GetFirstFreePoint() const;
    /// The serving place comes first.
    const std::vector<Ref<AIUnitStayPoint>>& PrisonerStayPoints() const { return _prisonerStayPoints; }
    /// The units in its queue.
    std::vector<Ref<BaseUnitView>> Prisoners() const;

    /// Where the cashier stands.
    Ref<Node> AIPoint() const { return _aiPoint; }
    /// The pile. Bills set out from its money container.
    Ref<PointStorageView> Storage() const { return _storage; }
    Ref<Node> RewardCasePoint() const { return _rewardCasePoint; }
    Ref<InteractiveView> ServePad() const { return _interactiveView; }
    Ref<InteractiveView> MoneyPad() const { return _moneyInteractive; }
    bool HasCashier() const { return _cashierEnter; }

    /// Sends one bill from `position` onto the pile.
    void SpawnBill(Vec3 position, bool isVipUnit);
    void AddItem(CollectableItem& item, bool isVipUnit);
    const std::vector<Ref<CollectableItem>>& CashList() const { return _cashList; }
    /// Bills paid and not yet collected, shown or not.
    int CurrentSoftCount() const { return _currentSoftCount; }
    int MaxSoft() const { return _maxSoft; }
    bool IsMaxSoftCount() const { return static_cast<int>(_cashList.size()) >= _maxSoft; }
    float GetIncomeMultiplier() const;
    float GetBoostValue() const;
    /// Credits the pile, if the player stands on the money pad.
    void GetReward();
    void CheckReward() { GetReward(); }
    /// Sends one bill from the pile to the player, and credits nothing.
    void GetRewardDelay();

    void CameraLook();
    void SpawnCashier();

private:
    void HookPads();
    void SetUpQueue();
    void CreateTimers();

    void OnServeTriggerEnter(Collider& other);
    void OnServeTriggerExit(Collider& other);
    void OnPlayerCameToServe();
    void StartServing();
    void OnGiveItem();
    bool MoveItemToPrisoner(BaseUnitView& unit);
    void SpawnItem();
    void Replace();
    void ShowServeIndicator(bool shown);
    void CheckServeIndicator();

    void OnMoneyTriggerEnter(Collider& other);
    void OnMoneyTriggerExit(Collider& other);
    void Credit(int amount);

    Ref<Node> _aiPoint;
    Ref<InteractiveView> _interactiveView;
    Ref<InteractiveView> _moneyInteractive;
    Ref<PointStorageView> _storage;
    /// What served units are handed.
    Ref<PointStorageView> _itemStorage;
    /// The most bills that the pile shows.
    int _maxSoft = 0;
    /// The most money that the pile counts.
    int _cashLimit = 1000;
    Ref<Node> _rewardCasePoint;
    Ref<sh::CameraLook> _cameraLook;
    SoftReceivedPlace _softReceivedPlace{};
    GameParamType _incomeRelatedParam = GameParamType::Room1Income;
    /// Calls a new player to a unit that has been kept waiting.
    Ref<Node> _servMoneyVFX;

    Inject<CollectableItemsFactory> _itemsFactory{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<AIPoliceSystem> _policeSystem{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<BoostSystem> _boosts{this};
    Inject<UpgradePlayerSystem> _upgradePlayerSystem{this};
    Inject<FxFactory> _fxFactory{this};
    Inject<BonusSystem> _bonusSystem{this};
    Inject<Device> _device{this};

    std::vector<Ref<AIUnitStayPoint>> _prisonerStayPoints;
    /// The top bill is last.
    std::vector<Ref<CollectableItem>> _cashList;
    int _currentSoftCount = 0;
    Vec2 _spawnBubblePosition{0};
    Ref<GameProgress> _progressGives;
    Ref<GameProgress> _checkServeIndicator;
    bool _playerCashRegisterEnter = false;
    bool _cashierEnter = false;
    bool _isFree = false;
};

} // namespace sh
