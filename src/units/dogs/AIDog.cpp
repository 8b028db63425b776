/*
 * Carries a dog through a whole visit, from bench to pen, treat, register and exit, with one state
 * value deciding what an arrival, a touch or a landed item means. SetDogState switches the
 * animations and hands over to EnterState for the entry work. Tick turns arrivals into the next
 * state, while timer, trigger and item callbacks drive the rest. Seat, owner and followed unit are
 * shared by all these steps and rewritten as the dog changes hands. The object is reused, so Reset
 * relies on TearDown having left no state, no seat and no handlers behind.
 */
#include "units/dogs/AIDog.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/effects/FxFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/Random.h"
#include "core/widgets/Bubble.h"
#include "core/widgets/ProgressBarView.h"
#include "core/widgets/UIFactory.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/render/ParticleEffect.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "units/dogs/DogFactory.h"
#include "world/dogs/DogTrainingPoint.h"
#include "world/items/CollectableItem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/AnimationEventsSender.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/seats/PrisonerSeatView.h"
#include "world/staff/PoliceSpawnPoint.h"

namespace sh {

SH_COMPONENT(AIDog);

namespace {

constexpr std::string_view ANIMATION_SIT = "Sit";
constexpr std::string_view ANIMATION_JUMP = "Jump";
constexpr std::string_view ANIMATION_SNIFF = "Sniff";
constexpr float ARRIVAL_DISTANCE = 0.1f;
// Used both as the agent's stopping distance and as the test in Follow, so a dog that has stopped
// behind its leader also counts as being at heel.
constexpr float HEEL_DISTANCE = 0.2f;
constexpr float QUEUE_STOPPING_DISTANCE = 0.05f;
constexpr float BARKER_SHARE = 0.4f;
constexpr float CONFETTI_TIME = 1.5f;
const Vec3 BALLOON_OFFSET{-0.102f, 0.18f, -0.356f};
const Vec3 BAR_OFFSET{0, 0.6f, 0};
constexpr float BUBBLE_HEIGHT = 0.4f;

} // namespace

void AIDog::Describe(Fields& fields) {
    PayingUnit::Describe(fields);
    SH_FIELDS(fields, _interactiveView, _smallDogVisual, _smallDogBone, _smallDogHead, _bigDogVisual, _bigDogArms,
              _bigDogHead, _digCollider, _pbOffset, _selectCycle, _eventsSender, _barkingParticle);
    fields.Require({"storage", "interactiveView", "smallDogVisual", "smallDogBone", "smallDogHead", "bigDogVisual",
                    "bigDogArms", "bigDogHead", "digCollider", "selectCycle", "eventsSender", "barkingParticle"});
}

// TearDown leaves these two connections in place. They belong here and not in Reset, where every
// reuse of the dog would add the trigger handler once more.
void AIDog::Construct() {
    PayingUnit::Construct();
    _eventsSender->AssignListener(*this);
    _interactiveView->TriggerEnterAction.Add(this, &AIDog::OnInteractiveTriggerEnter);
}

std::string_view AIDog::StateName() const {
    return NameOf(_currentState);
}

bool AIDog::IsTutorialOn() const {
    return !_flags->Has(GameFlag::DogRoomTutorialFinished);
}

// ---- A life begins and ends

void AIDog::Reset(const UnitConfig& config, Vec3 from, Vec3 target, Quat rotation, DogType dogType) {
    Configure(config);
    _dogType = dogType;
    _softCount = static_cast<int>(ConfigValue(GameParamType::Soft));
    _isFree = true;
    // Rolled once per visit and read by ExecuteEvent at each DogJump event: a roll of 0.3 gives a
    // dog that barks, 0.4 or more a silent one.
    _barkingOn = Random::Range(0.0f, 1.0f) < BARKER_SHARE;
    // This is a default that SetSeat replaces with the bench's own rotation, so SetSeat has to be
    // called after Reset.
    _stayRotation = FacingCamera();
    // Held for one visit: OnEndTransaction drops this handler once the register has served the
    // dog, and TearDown drops it for a dog that is removed earlier.
    _items->OnEndTransactionFromTo.Add(this, &AIDog::OnEndTransaction);
    _digCollider->SetEnabled(true);
    EnableInteractiveCollider(true);
    SetPosition(from);
    SetRotation(rotation);
    // The bar and the bubble are spawned relative to Position(), so the dog must already have been
    // put at its starting place.
    PrepareTraining();
    ShowLook();

    _agent->SetStoppingDistance(0);
    _agent->SetAvoidance(true);
    WalkTo(target);
    SetDogState(DogState::MoveToSeat);
}

void AIDog::PrepareTraining() {
    const float time = _upgradePlayerSystem->GetParamValue(GameParamType::DogRoomSpeed);
    // Created paused, with the room speed of this moment. RunProgress starts it when the dog is in
    // a pen, and until then UpdateDogRoomSpeed can still change its length.
    _actionProgress = _progresses->CreateProgress(this, GameParamType::Timer, time, false)->Pause();
    _actionProgress->UpdatedEvent.Add(this, &AIDog::OnTrainingUpdated);
    _actionProgress->CompletedEvent.Add(this, &AIDog::OnTrainingComplete);
    _progressBar = _uiFactory->SpawnProgressBar(Position() + BAR_OFFSET, *_actionProgress, true);
    _progressBar->SetActive(false);
    _bubble = _uiFactory->SpawnBubble();
    _bubble->SetPosition({Position().x, BUBBLE_HEIGHT, Position().z});
}

// One object holds both sizes. The model not in use is hidden along with the extras that an
// earlier visit switched on, and the arms layer, which the register step sets to 0, returns to 1.
void AIDog::ShowLook() {
    _bigDogVisual->SetActive(IsBig());
    _smallDogVisual->SetActive(!IsBig());
    for (const Ref<Node>& extra : {_smallDogBone, _smallDogHead, _bigDogArms, _bigDogHead, _selectCycle})
        extra->Deactivate();
    SetLayerWeight(ARMS_LAYER, 1);
}

void AIDog::TearDown() {
    RemoveBar();
    RemoveBubble();
    _items->OnEndTransactionFromTo.Remove(this, &AIDog::OnEndTransaction);
    for (Event<AIDog&>* event : {&OnCome, &OnMoveToTraining, &OnWaitItem, &OrderComplete, &OnGotItem, &OnLeaving})
        event->Clear();
    OnChangeOwner.Clear();
    // SetDogState ignores a state that is already set. Without None here, a dog removed on its way
    // to the bench would skip the entry work of MoveToSeat in its next life.
    _currentState = DogState::None;
    _currentSeatPoint = nullptr;
    _myOwner = nullptr;
    _followingUnit = nullptr;
    _followTarget = nullptr;
    _isCanCome = false;
    PayingUnit::TearDown();
}

// The member is emptied in the same step, because OnTrainingUpdated tests it to learn whether
// there is still a bar to write on.
void AIDog::RemoveBar() {
    _uiFactory->RemoveProgressBar(std::exchange(_progressBar, nullptr));
}

void AIDog::RemoveBubble() {
    _uiFactory->RemoveBubble(std::exchange(_bubble, nullptr));
}

void AIDog::SetSeat(PrisonerSeatView& seat) {
    _currentSeatPoint = &seat;
    _stayRotation = seat.GetNode().Rotation();
}

// The seat is forgotten as well, since the next dog may be on it by the time that this one moves again.
void AIDog::FreeSeat() {
    if (const auto seat = std::exchange(_currentSeatPoint, nullptr))
        seat->SetFree(true);
}

// Nothing ever hands a dog back to an earlier owner, so none is remembered.
void AIDog::SetOwner(Ref<IUnitOwner> owner, bool /*saveOwner*/) {
    _myOwner = std::move(owner);
}

void AIDog::EnableInteractiveCollider(bool enabled) {
    if (enabled)
        _interactiveView->ActivateCollider();
    else
        _interactiveView->DeactivateCollider();
}

void AIDog::ExecuteEvent(AnimationEventType eventType) {
    if (eventType == AnimationEventType::DogJump && _barkingOn)
        _barkingParticle->Play();
}

// ---- States

void AIDog::SetDogState(DogState state) {
    // Asking for the current state again does nothing, so entry work such as OnCome or the
    // register call is not repeated.
    if (std::exchange(_currentState, state) == state)
        return;
    _animator->SetBool(ANIMATION_SIT, state == DogState::Wait || state == DogState::WaitRes);
    _animator->SetBool(ANIMATION_JUMP, state == DogState::Progress && IsBig());
    _animator->SetBool(ANIMATION_SNIFF, state == DogState::Progress && !IsBig());
    // This comes last because entering a state can raise OnCome or call the register point, and
    // their handlers may change the state again.
    EnterState();
}

void AIDog::EnterState() {
    switch (_currentState) {
    case DogState::MoveToSeat:
        return SetState(UnitState::MoveToSeat);
    case DogState::Wait:
        return SitOnBench();
    case DogState::Follow:
        _agent->SetStoppingDistance(HEEL_DISTANCE);
        FreeSeat();
        return SetState(UnitState::Following);
    case DogState::MoveToRegister:
        // The 0.2 left over from following would halt the dog outside the 0.1 that Tick accepts as
        // arrival. With 0.05 it gets close enough to reach Register.
        return _agent->SetStoppingDistance(QUEUE_STOPPING_DISTANCE);
    case DogState::Register:
        _agent->SetEnabled(false);
        SetState(UnitState::Idle);
        SetLayerWeight(ARMS_LAYER, 0);
        return _currentPoint->OnUnitCame(*this);
    case DogState::Leaving:
        return SetState(UnitState::Leaving);
    default:
        // Idle, Progress and WaitRes come through here. With the agent off, MoveToCell and
        // LeavePen can place the dog directly without being steered against.
        _agent->SetEnabled(false);
        return SetState(UnitState::Idle);
    }
}

// Arrival is accepted from 0.1 away, so the dog is then moved onto the exact place and turned to
// its resting rotation. The agent goes off before that, and OnCome is raised last, when the dog is
// seated and can be taken.
void AIDog::SitOnBench() {
    _digCollider->SetEnabled(false);
    _agent->SetEnabled(false);
    if (_currentSeatPoint)
        SetPosition(_currentSeatPoint->Pos()->Position());
    SetRotation(_stayRotation);
    SetState(UnitState::Waiting);
    _bubble->SetActive(true);
    _bubble->Show(IsBig() ? "big_training" : "small_training", true);
    OnCome(*this);
}

void AIDog::Tick(float deltaTime) {
    PayingUnit::Tick(deltaTime);
    // Being close to a leader ends nothing, so following is kept apart from the arrival test.
    // Elsewhere arrival matters on the way to the bench and to the register; a leaving dog that
    // reaches the walker's post keeps its state until a walker touches it.
    if (_currentState == DogState::Follow) {
        Follow(deltaTime);
    } else if (_agent->IsRunning() && Approach(ARRIVAL_DISTANCE, deltaTime)) {
        if (_currentState == DogState::MoveToSeat)
            SetDogState(DogState::Wait);
        else if (_currentState == DogState::MoveToRegister && _currentPoint)
            SetDogState(DogState::Register);
    }
    // CompleteOrder removes the bubble while the dog still has to queue, pay and leave, so it is
    // null for the rest of the visit.
    if (_bubble && _bubble->IsRunning())
        _bubble->UpdatePosition(Position(), BALLOON_OFFSET);
}

// ---- Being led

void AIDog::Follow(float deltaTime) {
    if (_followTarget)
        KeepUpWith(*_followTarget);
    const bool isAtHeel = Approach(HEEL_DISTANCE, deltaTime);
    // The dog rests only when its leader does: 0.15 behind an idle leader it turns Idle, while
    // 0.15 behind a walking one it stays Following.
    const bool isResting = isAtHeel && _followingUnit && _followingUnit->State() == UnitState::Idle;
    SetState(isResting ? UnitState::Idle : UnitState::Following);
}

void AIDog::OnInteractiveTriggerEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    // One trigger serves two moments. In WaitRes it takes a single treat from a player who carries
    // the right kind; in Wait the dog joins the player unless he already leads his limit. A player
    // without the treat gets nothing from the second test, which needs the Wait state.
    if (_currentState == DogState::WaitRes && _items->GetItemCountFromPlayer(CurrentNeedRes()) > 0) {
        _items->LateMoveItemsFromPlayer(*_storage, CurrentNeedRes(), 1, true);
    } else if (CanStartTake() && !_player->DogsIsFull()) {
        SetOwner(&*_player, true);
        _followingUnit = &*_player;
        StartTake(_player->GetNode());
        _device->Vibrate(Haptic::LightImpact);
    }
}

void AIDog::FollowToDogSecurity(IUnitOwner& owner, BaseUnitView& target) {
    SetOwner(&owner, false);
    _followingUnit = &target;
    StartTake(target.GetNode());
    // StartTake has just given the dog the player's speed, so the leader's own speed must be set
    // after it. An owner that is no IPrisonerOwner leaves the player's speed in force.
    if (const auto* leader = dynamic_cast<const IPrisonerOwner*>(&owner))
        _agent->SetSpeed(leader->MoveSpeed());
}

void AIDog::StartTake(Node& target) {
    _followTarget = &target;
    WalkTo(target.Position());
    _agent->SetSpeed(_player->MoveSpeed());
    OnTakeUnit();
}

// The player and the handler both take a dog through here. SetOwner must have run before, since
// OnChangeOwner passes on _myOwner; another handler who is heading for this dog hears that event
// and turns back.
void AIDog::OnTakeUnit() {
    _isFree = false;
    SetDogState(DogState::Follow);
    EnableInteractiveCollider(false);
    _bubble->SetActive(false);
    _selectCycle->Activate();
    OnChangeOwner(*this, _myOwner);
    if (IsTutorialOn())
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TooKDog);
}

// The walker calls this to collect a dog that has paid, and MoveToCell calls it with null to
// detach the dog from its leader. Null leads to Idle, which also switches the agent off.
void AIDog::SetUnit(Ref<BaseUnitView> unit) {
    _followingUnit = unit;
    _followTarget = unit ? &unit->GetNode() : nullptr;
    if (unit)
        WalkTo(unit->Position());
    SetDogState(unit ? DogState::Follow : DogState::Idle);
}

void AIDog::ClearFollowingUnit() {
    SetUnit(nullptr);
    _dogFactory->RemoveDog(*this);
}

// ---- Training

void AIDog::MoveToCell(BasePointView& point) {
    // Nothing is changed before a free place is found, so a dog that is refused goes on following
    // its leader.
    auto* pen = dynamic_cast<DogTrainingPoint*>(&point);
    const Ref<PrisonerSeatView> seat = pen ? pen->GetFreePoint() : nullptr;
    if (!seat)
        return;
    // A led dog gave up its bench on entering Follow, so the seat pointer can now be overwritten
    // with the place in the pen. That place is marked busy before OnChangeOwner lets others react.
    SetUnit(nullptr);
    seat->SetBusy();
    _currentSeatPoint = seat;
    _myOwner = pen;
    OnChangeOwner(*this, _myOwner);

    _selectCycle->Deactivate();
    SetDogState(DogState::Progress);
    SetPosition(seat->Pos()->Position());
    SetRotation(seat->Pos()->Rotation());
    RunProgress();
    // Until now the dog had the speed of whoever led it; it will walk to the register at its own.
    _agent->SetSpeed(BaseSpeed());
    UseCashRegister(pen->CashierPointId());
    OnMoveToTraining(*this);
}

// The length was fixed when the dog spawned, so a speed upgrade gained while it waits or walks has
// to be passed on to the resting timer.
void AIDog::UpdateDogRoomSpeed(float value) {
    if (!_actionProgress->IsActive())
        _actionProgress->SetTarget(value);
}

void AIDog::RunProgress() {
    _progressBar->UpdatePosition(Position() + _pbOffset);
    _progressBar->SetActive(true);
    _progressBar->EnableText(true);
    // The first number shown is at least 1, so a zero here makes the direct call to
    // OnTrainingUpdated write the text at once instead of at the timer's next update.
    _shownSeconds = 0;
    _actionProgress->Play();
    OnTrainingUpdated();
}

void AIDog::OnTrainingUpdated() {
    // Counts the second that is still running: 4.3 left shows 5 and 0.2 shows 1, while exactly 5.0
    // shows 6. The text is written only when this number changes.
    const int seconds = static_cast<int>(_actionProgress->LeftValue()) + 1;
    if (_progressBar && std::exchange(_shownSeconds, seconds) != seconds)
        _progressBar->UpdateText(seconds);
}

void AIDog::OnTrainingComplete() {
    SetDogState(DogState::WaitRes);
    RemoveBar();
    // A failure while leaving the pen is logged and passed over, so the dog still asks for its
    // treat from where it stands.
    try {
        LeavePen();
    } catch (const std::exception& error) {
        _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::LogError, {"exception", error.what()});
    }
    // This has to come before OnWaitItem, because a handler turns away a dog whose IsCanCome is
    // still false.
    CreateNeed();
    _isFree = true;
    OnWaitItem(*this);
    if (IsTutorialOn())
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GotDecision);
}

void AIDog::LeavePen() {
    // The place in the pen stays taken even after the dog has moved to the gate; CompleteOrder
    // frees it once the treat has landed.
    const Ref<Node> gate = _currentSeatPoint->OutCellPos();
    if (!gate)
        return;
    _fxFactory->PlayFx(FXType::Confetti, CONFETTI_TIME, Position());
    SetPosition(gate->Position());
    SetRotation(gate->Rotation());
    _agent->SetAvoidance(true);
}

void AIDog::CreateNeed() {
    _bubble->SetActive(true);
    _bubble->Show(NameOf(CurrentNeedRes()), true);
    _isCanCome = true;
    EnableInteractiveCollider(true);
}

// ---- The treat, and paying

bool AIDog::PlaceItem(IStorage& storage, GameParamType itemType) {
    // The result only says that the move was requested. The order is completed when the item lands
    // and OnEndTransaction hears of it.
    _items->MoveItemsFromTo(storage, *_storage, itemType, 1, true);
    return true;
}

// A second treat, from somebody who came too late, is not the register's service.
void AIDog::OnEndTransaction(CollectableItem& item, const Ref<IStorage>& /*from*/, const Ref<IStorage>& to) {
    // The event also reports transfers into other storages.
    if (to != static_cast<IStorage*>(_storage.Get()))
        return;
    if (item.Type() == CurrentNeedRes()) {
        if (_currentState == DogState::WaitRes)
            CompleteOrder();
        return;
    }
    // An item other than the treat counts as the register's service: for a small dog Res8
    // completes the order, and any other type gets here. The handler is dropped so that a second
    // such item cannot start GoToLiving, and with it Pay, again.
    _items->OnEndTransactionFromTo.Remove(this, &AIDog::OnEndTransaction);
    InvokeSystem::StartInvoke({this, &AIDog::GoToLiving}, _balance->DefaultBalance().LivingDelay);
    if (IsTutorialOn())
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::ServedDogRoom);
}

void AIDog::CompleteOrder() {
    RemoveBubble();
    (IsBig() ? _bigDogArms : _smallDogBone)->Activate();
    FreeSeat();
    // The queue is joined before the events go out, since OnGotItem sends a feeding handler
    // straight into a search for dogs in WaitRes, and OnQueueing is what takes this one out of
    // that state.
    JoinQueue();
    OrderComplete(*this);
    OnGotItem(*this);
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::DogGotItem);
    if (IsTutorialOn())
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::DogGotItem);
}

// Entering MoveToRegister sets just the stopping distance, and does not even do that for a dog
// already in that state, so the moving state is set separately.
void AIDog::OnQueueing() {
    SetDogState(DogState::MoveToRegister);
    SetState(UnitState::Moving);
}

void AIDog::GoToLiving() {
    Pay();
    // Set before the walk begins, because a walker accepts a dog only in this state.
    SetDogState(DogState::Leaving);
    (IsBig() ? _bigDogHead : _smallDogHead)->Activate();
    _digCollider->SetEnabled(true); // it is what the walker feels
    OnReplace(*this);
    OnLeaving(*this);
    const auto servesMyRegister = [this](const PoliceSpawnPoint& point) {
        return _cashRegister && point.CashRegisterID() == _cashRegister->PlaceId();
    };
    // The dog heads for the post tied to the register it used. Without a match it is given no new
    // target.
    if (const auto post = _pointsFactory->FirstPointOf<PoliceSpawnPoint>(PointType::SpawnPolicePoint, servesMyRegister))
        WalkTo(post->SpawnPoint()->Position());
}

} // namespace sh
