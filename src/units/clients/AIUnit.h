#pragma once

#include "core/enums/ConvictedType.h"
#include "engine/scene/Pool.h"
#include "units/base/PayingUnit.h"

namespace sh {

class AIPolicemanAssistant;
class BasePointView;
class BasePrisonCell;
class Boost;
class BoostSystem;
class CameraLook;
class ClientMood;
class CollectableItem;
class CollectableItemsFactory;
class ConvictedSeatView;
class Device;
class FxFactory;
class InteractiveView;
class IStorage;
class JudgePoint;
class PlayerView;
class PrisonerSeatView;
class RankSystem;
class RewardCase;
class RewardFactory;
class StayClock;
class UpgradePlayerSystem;
class VisitorSeatView;
class VisualView;

/// A client of the station: a prisoner, a VIP, a visitor or a convicted man, as his skin says. He walks to a seat, is
/// led to a cell or a judge, does his time, pays at a register and leaves. Each leg of that road has a file:
/// AIUnit.cpp (arriving and being led), AIUnitCell.cpp, AIUnitHearing.cpp and AIUnitCheckout.cpp.
class AIUnit : public PayingUnit {
public:
    using Pool = PoolOf<AIUnit>;

    // The place ids of the registers where the convicted and the visitors pay.
    static constexpr int ROOM_GARAGE_CASHIER_ID = 2;
    static constexpr int ROOM_OFFICE_CASHIER_ID = 6;

    // All of these lose their handlers when the unit goes back to its pool.
    /// He sat down, was taken, or was handed to a cell or a judge.
    Event<AIUnit&, Ref<IUnitOwner>> OnChangeOwner;
    Event<AIUnit&> OnMoveToCell;
    /// He reached his exit.
    Event<AIUnit&> OnLeaving;
    /// The hearing is over; OnJudgement follows with the verdict.
    Event<AIUnit&> OnAdjudication;
    Event<AIUnit&> OnJudgement;
    /// A blue prisoner was taken.
    Event<AIUnit&> OnDecreaseCounter;
    Event<Ref<AIPolicemanAssistant>> OnPlayerTakeCriminal;

    void Describe(Fields& fields) override;
    using PayingUnit::Reset;
    void Reset(const UnitConfig& config, Vec3 from, Vec3 target, Quat rotation);
    void TearDown() override;
    void Tick(float deltaTime) override;
    void SetState(UnitState state, float value = 0) override;
    std::string_view StateName() const override;

    // Arriving.
    void GoTo(Vec3 position, Vec3 point, Quat rotation, bool isGoToSeat);
    void SetSeat(PrisonerSeatView& seat);
    void SetSeat(VisitorSeatView& seat);
    void SetSeat(ConvictedSeatView& seat);

    // Being led.
    const Ref<IUnitOwner>& Owner() const { return _myOwner; }
    void SetOwner(Ref<IUnitOwner> owner, bool saveOwner);
    bool IsFollowing(const IUnitOwner& leader) const;
    bool CanStartTake() const;
    /// The leader makes himself the owner first.
    void StartTake(Ref<Node> policeTarget);
    void ChangeSpeed(const IPrisonerOwner& prisonerOwner);
    void ChangeSpeedForTutorial(float value);
    /// An assistant is on his way.
    bool IsHasPoliceMan() const { return _isHasPoliceMan; }
    void SetIsHasPoliceMan(bool has) { _isHasPoliceMan = has; }
    void SetCurrentAssistant(Ref<AIPolicemanAssistant> assistant) { _currentAssistant = std::move(assistant); }

    // In a cell.
    /// Nothing happens unless the point is a cell with a free seat.
    void MoveToCell(BasePointView& point);
    /// Takes the seat, but neither moves there nor starts the stay.
    void TutorialMoveToCell(BasePrisonCell& cell);
    Ref<BasePrisonCell> CurrentCell() const { return _currentCell; }
    void UpdateSeatSpeed(float value);
    /// He has been in long enough to turn angry.
    bool IsTimerLowValue() const;
    void StartAggressiveBehaviour();
    void BackToCell();
    void ResumeProgressBar();
    bool IsWasAngry() const { return _isWasAngry; }
    void SetIsWasAngry(bool was) { _isWasAngry = was; }

    // Before the judge.
    /// Nothing happens unless the point is a judge with a free seat.
    void MoveToJudge(BasePointView& judgePoint);
    void JudgeProgressResume();
    void LeaveJudgePoint(const AIUnit& unit);
    ConvictedType ConvictedUnitType() const { return _convictedType; }
    void SetConvictedType(ConvictedType type) { _convictedType = type; }

    // Paying.
    /// A served visitor leaves his desk for the register.
    void SetCashRegister();
    void SetSoftForTutorial(int softCount) { _softCount = softCount; }
    int GetIncome() const;

    // Looks.
    UnitSkinType Skin() const override { return _skin; }
    /// Changes his role, not his model.
    void SetSkin(UnitSkinType skin) { _skin = skin; }
    void ActivateVisual();
    void DeactivateVisual();
    void VipPrisonerActivate();
    void VipPrisonerDeactivate();
    Ref<Node> VipPrisonerVFX() const { return _vipPrisonerVFX; }
    Ref<Node> VipPrisonerVisual() const { return _vipPrisonerVisual; }
    /// Made a VIP by an ad boost.
    bool IsVIP() const { return _isVIP; }
    /// Spawned as a VIP.
    bool IsRewardedVIP() const { return _isRewardedVIP; }
    bool IsWasVip() const { return _isWasVip; }
    void SetIsWasVip(bool was) { _isWasVip = was; }
    Vec3 TutorialOffset() const { return {0, 0.7f, 0}; }
    void CameraLook();
    /// Whether the tutorial has marked him.
    bool IsHasCurrentSeat() const;
    void SetCurrentPointID(int pointId) { _currentPointId = pointId; }

    // His body, as doors and pads feel it and as others walk round it.
    void OnCollider();
    void OffCollider();
    void OffAvoid();
    void SetNewObstacleRadius(float radius);

protected:
    void Construct() override;
    void OnQueueing() override;

private:
    static bool IsPrisonerSkin(UnitSkinType skin);
    static bool IsVipSkin(UnitSkinType skin);

    void ForgetLastLife();
    void PrepareRole();
    void PrepareVip();
    void ShowLook();
    void OnBoostStateChanged(Boost& boost);
    void CheckMovement();
    void CheckArrival();
    void Turn(float deltaTime);
    const Node& WhomToFollow() const;
    void OnSeatReached();
    void SitDown(const Node& pose);
    void OnInteractiveTriggerEnter(Collider& other);
    void OnInteractiveTriggerExit(Collider& other);
    void FreeSeat();

    float StayLength() const;
    float UpgradedStayLength() const;
    bool IsRoom3TutorialRunning() const;
    void UpdateIncomeTimer();
    void OnCompleteIncome();
    bool TakeCellSeat(BasePrisonCell& cell);
    void TakeCellPose();
    void TeleportTo(Vec3 position, Quat rotation);
    void TeleportOntoSeat();
    void PlayTeleportFx(float time);
    void LeaveCell();
    void ShowUnitOutOfCell();

    void OnJudgeReached();
    void OnCountdown(int secondsLeft);
    void JudgeProgressPause();
    void EndHearing();
    void SetAdjudication();
    Vec3 VerdictExit(ConvictedType verdict) const;

    void OnQueuePlaceReached();
    void OnEndTransaction(CollectableItem& item, const Ref<IStorage>& from, const Ref<IStorage>& to);
    void OnPrisonerServed();
    void BecomeCivilian();
    void DropRewardCase();
    void OnRewardCaseTaken(RewardCase& rewardCase);
    void CountHappy();
    void GoToLiving();
    void PayAndLeave(Vec3 exit);

    Ref<VisualView> _view;
    Ref<InteractiveView> _interactiveView;
    Ref<Node> _selectCycle;
    Ref<Node> _fxPoint;
    Ref<Node> _vipPrisonerVFX;
    Ref<Node> _vipPrisonerVisual;
    Ref<Node> _rewardedCase;
    Ref<sh::CameraLook> _tutorialCam;
    Ref<Collider> _collider;
    Ref<StayClock> _stay;
    Ref<ClientMood> _mood;
    float _currentObstacleRadius = 0;

    Inject<PlayerView> _player{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<FxFactory> _fxFactory{this};
    Inject<BoostSystem> _boosts{this};
    Inject<RankSystem> _rankSystem{this};
    Inject<RewardFactory> _rewardFactory{this};
    Inject<UpgradePlayerSystem> _upgrades{this};
    Inject<Device> _device{this};

    UnitSkinType _skin = UnitSkinType::None;
    Ref<IUnitOwner> _myOwner;
    Ref<IUnitOwner> _saveOwner;
    Ref<Node> _policemanTarget;
    Ref<AIPolicemanAssistant> _currentAssistant;
    Ref<PrisonerSeatView> _currentPrisonSeat;
    Ref<VisitorSeatView> _currentVisitorSeat;
    Ref<ConvictedSeatView> _currentConvictedSeat;
    Ref<BasePrisonCell> _currentCell;
    Ref<JudgePoint> _currentJudgePoint;
    Quat _stayRotation = NO_ROTATION;
    ConvictedType _convictedType = ConvictedType::None;
    int _currentPointId = 0;
    bool _isHasPoliceMan = false;
    bool _isWasAngry = false;
    bool _isWasVip = false;
    bool _isVIP = false;
    bool _isRewardedVIP = false;
};

} // namespace sh
