#pragma once

#include "core/enums/DogType.h"
#include "engine/scene/Pool.h"
#include "units/base/PayingUnit.h"

namespace sh {

class AnimationEventsSender;
class BasePointView;
class CollectableItem;
class CollectableItemsFactory;
class Device;
class DogFactory;
class FxFactory;
class GameProgress;
class InteractiveView;
class IStorage;
class ParticleEffect;
class PlayerView;
class PrisonerSeatView;
class ProgressBarView;
class UpgradePlayerSystem;

enum class DogState {
    None,
    MoveToSeat,
    Idle,
    Wait,
    Follow,
    GoToCell,
    Progress,
    GoToSpawn,
    WaitRes,
    FollowToUnit,
    Register,
    MoveToRegister,
    Leaving
};

/// Waits on a bench, is led to a pen, trains, asks for a treat, pays at a register and leaves with a walker.
class AIDog : public PayingUnit, public IAnimationEventsListener {
public:
    using Pool = PoolOf<AIDog>;

    // All of these lose their handlers when the dog goes back to its pool.
    /// It sat down on its bench.
    Event<AIDog&> OnCome;
    Event<AIDog&, Ref<IUnitOwner>> OnChangeOwner;
    Event<AIDog&> OnMoveToTraining;
    Event<AIDog&> OnWaitItem;
    Event<AIDog&> OrderComplete;
    Event<AIDog&> OnGotItem;
    /// It has paid, and heads for the walkers.
    Event<AIDog&> OnLeaving;

    void Describe(Fields& fields) override;
    using PayingUnit::Reset;
    void Reset(const UnitConfig& config, Vec3 from, Vec3 target, Quat rotation, DogType dogType);
    void TearDown() override;
    void Tick(float deltaTime) override;
    void ExecuteEvent(AnimationEventType eventType) override;
    std::string_view StateName() const override;

    void SetSeat(PrisonerSeatView& seat);
    void SetOwner(Ref<IUnitOwner> owner, bool saveOwner);
    /// A training that is under way keeps its length.
    void UpdateDogRoomSpeed(float value);

    bool CanStartTake() const { return _currentState == DogState::Wait; }
    void StartTake(Node& target);
    void FollowToDogSecurity(IUnitOwner& owner, BaseUnitView& target);
    /// Nothing happens unless the point is a pen with a free place.
    void MoveToCell(BasePointView& point);
    bool PlaceItem(IStorage& storage, GameParamType itemType);

    /// Follows that unit, or stands still for none.
    void SetUnit(Ref<BaseUnitView> unit);
    void EnableInteractiveCollider(bool enabled);
    /// The end of its walk: the dog goes back to its pool.
    void ClearFollowingUnit();

    const Ref<IUnitOwner>& Owner() const { return _myOwner; }
    DogType GetDogType() const { return _dogType; }
    DogState CurrentState() const { return _currentState; }
    GameParamType CurrentNeedRes() const { return IsBig() ? GameParamType::Res9 : GameParamType::Res8; }
    /// It asks for its item, and no handler has set out for it yet.
    bool IsCanCome() const { return _isCanCome; }
    void SetIsCanCame(bool canCome) { _isCanCome = canCome; }
    /// Neither led nor training.
    bool IsFree() const { return _isFree; }
    void SetFree(bool isFree) { _isFree = isFree; }
    int ZoneIndex() const { return _zoneIndex; }
    void SetZone(int zoneIndex) { _zoneIndex = zoneIndex; }

protected:
    void Construct() override;
    void OnQueueing() override;

private:
    bool IsBig() const { return _dogType == DogType::Big; }
    bool IsTutorialOn() const;
    void PrepareTraining();
    void ShowLook();
    void SetDogState(DogState state);
    void EnterState();
    void SitOnBench();
    void FreeSeat();
    void Follow(float deltaTime);

    void OnInteractiveTriggerEnter(Collider& other);
    void OnTakeUnit();
    void RunProgress();
    void OnTrainingUpdated();
    void OnTrainingComplete();
    /// Out through the pen's gate, when it has one.
    void LeavePen();
    void CreateNeed();
    void OnEndTransaction(CollectableItem& item, const Ref<IStorage>& from, const Ref<IStorage>& to);
    void CompleteOrder();
    void GoToLiving();
    void RemoveBar();
    void RemoveBubble();

    Ref<InteractiveView> _interactiveView;
    Ref<Node> _smallDogVisual;
    Ref<Node> _smallDogBone;
    Ref<Node> _smallDogHead;
    Ref<Node> _bigDogVisual;
    Ref<Node> _bigDogArms;
    Ref<Node> _bigDogHead;
    Ref<Collider> _digCollider;
    Vec3 _pbOffset{0};
    Ref<Node> _selectCycle;
    Ref<AnimationEventsSender> _eventsSender;
    Ref<ParticleEffect> _barkingParticle;

    Inject<PlayerView> _player{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<FxFactory> _fxFactory{this};
    Inject<UpgradePlayerSystem> _upgradePlayerSystem{this};
    Inject<DogFactory> _dogFactory{this};
    Inject<Device> _device{this};

    DogType _dogType = DogType::Small;
    DogState _currentState = DogState::None;
    Ref<GameProgress> _actionProgress;
    Ref<ProgressBarView> _progressBar;
    Ref<Bubble> _bubble;
    Ref<PrisonerSeatView> _currentSeatPoint;
    Ref<IUnitOwner> _myOwner;
    Ref<BaseUnitView> _followingUnit;
    Ref<Node> _followTarget;
    Quat _stayRotation = NO_ROTATION;
    int _zoneIndex = 0;
    int _shownSeconds = 0;
    bool _isCanCome = false;
    bool _isFree = false;
    bool _barkingOn = false;
};

} // namespace sh
