#pragma once

#include "engine/anim/Tween.h"
#include "world/player/UnitContracts.h"
#include "world/points/BasePointView.h"

namespace sh {

class BaseUnitView;
class BoostSystem;
class CashRegisterPoint;
class RewardFactory;

/// One place in a register's queue. A unit claims it when he sets out for it, and pays through it.
class AIUnitStayPoint : public BasePointView, public IAIUnitPoint, public IBuyElement {
public:
    /// Units served here by a hired cashier.
    int CashierOrderCount = 0;

    Event<BaseUnitView&> OnPrisonerCame;
    /// A unit that had claimed the place left the queue.
    Event<> OnLiving;
    Event<> OnServe;
    /// After a payment.
    Event<> StopSpawnMoney;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;

    bool CanComeOver() const override { return _isFree; }
    void OnUnitComing(BaseUnitView& unit) override;
    Vec3 GetPosition() const override { return Spot().Position(); }
    void OnUnitCame(BaseUnitView& unit) override;
    bool IsFree() const override { return _isFree; }
    void SetIsFree(bool isFree) override { _isFree = isFree; }
    Ref<AIUnitStayPoint> GetFreeAIUnitStayPoint() override { return _isFree ? this : nullptr; }
    int PlaceId() const override { return _pointId; }

    using BasePointView::Buy;
    void Buy() override { _isBought = true; }
    void Block() override {}
    void Restore() override { _isBought = true; }

    void SetCashRegister(CashRegisterPoint& cashRegister);
    Ref<BaseUnitView> CurrentUnit() const { return _currentUnit; }
    void SetCurrentUnit(Ref<BaseUnitView> unit);
    /// No unit, and free.
    void Release();
    /// Sends its unit, if any, on to another place.
    void ReplaceUnit(IAIUnitPoint& point);
    void Serve() { OnServe(); }

    /// Its unit pays: in bills that fly from `position` to the register's pile, or with a reward case.
    void SpawnMoney(Vec3 position);
    void SpawnMoneyFromCustomer();

private:
    Node& Spot() const { return _stayPoint ? *_stayPoint : GetNode(); }
    void OnLivingUnit(BaseUnitView& unit);
    bool TrySpawnCase();
    int CountBills() const;
    void CollectAfter(int bills);

    Ref<Node> _stayPoint;
    int _pointId = 0;
    Inject<BoostSystem> _boosts{this};
    Inject<RewardFactory> _rewardFactory{this};

    Ref<CashRegisterPoint> _cashRegister;
    Ref<BaseUnitView> _currentUnit;
    Tween _collectSequence;
    bool _currentUnitIsVIP = false;
    bool _isFree = false;
};

} // namespace sh
