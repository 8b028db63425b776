/*
 * Brings a client into play, walks him to his place and lets a leader take him away. Reset sets
 * him up by skin and ends in GoTo; from then on Tick drives him, and CheckArrival turns the end of
 * a walk into the step that fits the current UnitState. OnSeatReached settles him, and StartTake,
 * called once the leader is his owner, switches him to Following, where Tick keeps re-aiming at
 * whoever walks ahead. TearDown drops the subscriptions and the fields of one life, because the
 * object returns to a pool.
 */
#include "units/clients/AIUnit.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/camera/CameraLook.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "progression/ranks/RankSystem.h"
#include "progression/tutorial/CustomTutorialTarget.h"
#include "services/boosts/Boost.h"
#include "services/boosts/BoostSystem.h"
#include "units/UnitFactory.h"
#include "units/clients/ClientMood.h"
#include "units/clients/StayClock.h"
#include "units/staff/AIPolicemanAssistant.h"
#include "world/cells/BasePrisonCell.h"
#include "world/court/ConvictedSeatView.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/items/VisualView.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/seats/PrisonerSeatView.h"
#include "world/visitors/VisitorSeatView.h"

namespace sh {

SH_COMPONENT(AIUnit);

namespace {

constexpr float STOPPING_DISTANCE = 0.01f;
constexpr float PLAYER_STOPPING_DISTANCE = 0.3f;
/// Those who simply walk in take their seat from this far away.
constexpr float SEAT_REACH = 0.3f;
constexpr float ROTATION_SPEED = 5;
constexpr float CHECK_MOVEMENT_PERIOD = 0.1f;
constexpr float STANDING_SPEED = 0.01f;
constexpr float FOLLOWING_ANIMATION = 0.4f;
constexpr float SPEED_BEHIND_ASSISTANT = 0.75f;
constexpr float VIP_SCALE = 1.2f;
constexpr int DESERT_LEVEL = 2;

} // namespace

bool AIUnit::IsPrisonerSkin(UnitSkinType skin) {
    return skin == UnitSkinType::Prisoner1 || skin == UnitSkinType::Prisoner2;
}

bool AIUnit::IsVipSkin(UnitSkinType skin) {
    return skin == UnitSkinType::Prisoner_Bane || skin == UnitSkinType::Prisoner_Joker ||
           skin == UnitSkinType::Texas_VIP;
}

void AIUnit::Describe(Fields& fields) {
    PayingUnit::Describe(fields);
    SH_FIELDS(fields, _view, _interactiveView, _collider, _stay, _mood, _selectCycle, _fxPoint, _vipPrisonerVFX,
              _vipPrisonerVisual, _rewardedCase, _tutorialCam);
    fields.Require({"storage", "view", "interactiveView", "collider", "stay", "mood", "selectCycle", "fxPoint",
                    "vipPrisonerVFX", "vipPrisonerVisual", "rewardedCase"});
}

void AIUnit::Construct() {
    PayingUnit::Construct();
    // The radius set up on the agent is remembered here so that Reset can undo a
    // SetNewObstacleRadius from an earlier life.
    _currentObstacleRadius = _agent->Radius();
    // Handlers on the unit's own parts are added once and stay. Those on shared services are added
    // in Reset and removed in TearDown, or a pooled unit would go on reacting to them.
    _interactiveView->TriggerEnterAction.Add(this, &AIUnit::OnInteractiveTriggerEnter);
    _interactiveView->TriggerExitAction.Add(this, &AIUnit::OnInteractiveTriggerExit);
    _stay->OnCountdown.Add(this, &AIUnit::OnCountdown);
    _stay->OnComplete.Add(this, &AIUnit::OnCompleteIncome);
}

std::string_view AIUnit::StateName() const {
    return NameOf(State());
}

// ---- A life begins and ends

void AIUnit::Reset(const UnitConfig& config, Vec3 from, Vec3 target, Quat rotation) {
    _skin = config.Skin;
    // Facing the camera is the default for a unit without a seat. SetSeat overwrites it, so a seat
    // has to be given after Reset.
    _stayRotation = FacingCamera();
    GetNode().SetPosition(from);
    Configure(config);
    PrepareRole();
    ShowLook();
    OnCollider();
    _interactiveView->Show();
    _agent->SetRadius(_currentObstacleRadius);

    _items->OnEndTransactionFromTo.Add(this, &AIUnit::OnEndTransaction);
    _boosts->BoostStateChangedEvent.Add(this, &AIUnit::OnBoostStateChanged);
    // The event reports only changes, so a boost that was already running when he spawned is
    // applied by hand.
    if (Boost* boost = _boosts->GetAdBoost(AdPlacement::BoostPrisoner))
        OnBoostStateChanged(*boost);
    GoTo(from, target, rotation, true);
}

void AIUnit::PrepareRole() {
    // This is the default sum; PrepareVip may replace it further down.
    _softCount = ClampToInt(ConfigValue(GameParamType::Soft));
    if (IsPrisonerSkin(_skin) || IsVipSkin(_skin)) {
        _mood->Prepare(NameOf(_skin));
        _mood->StartWaiting();
        if (IsVipSkin(_skin))
            PrepareVip();
    } else if (_skin == UnitSkinType::PrisonerTutorial) {
        _mood->Prepare("Prisoner2");
    } else if (_skin == UnitSkinType::Convicted) {
        _mood->Prepare("Prisoner1");
        UseCashRegister(ROOM_GARAGE_CASHIER_ID);
    } else {
        if (_skin == UnitSkinType::Visitor)
            UseCashRegister(ROOM_OFFICE_CASHIER_ID);
        else if (_skin != UnitSkinType::PoliceMan)
            Log::Info("Unknown UnitSkinType");
        // Visitors, policemen and unknown skins stop here: they get no mood, no stay and no
        // movement check.
        return;
    }
    // Once the flag is set, the length comes straight from the upgrades, whatever StayLength would
    // choose. MoveToCell sets it afresh through UpdateIncomeTimer.
    _stay->Prepare(_flags->Has(GameFlag::TutorialSaveStep16) ? UpgradedStayLength() : StayLength());
    _progresses->CreateProgress(this, GameParamType::CheckMovement, CHECK_MOVEMENT_PERIOD, true)
        ->CompletedEvent.Add(this, &AIUnit::CheckMovement);
}

void AIUnit::PrepareVip() {
    _isRewardedVIP = true;
    _mood->HideBubble();
    const int rank = _rankSystem->GetCurrentRank();
    // A rank without a row keeps the sum already read from the unit's config.
    if (const auto* reward = FindIf(_balance->DefaultBalance().VipPrisonerRewardConfig,
                                    [rank](const Int2LevelConfig& row) { return row.Level == rank; }))
        _softCount = reward->Amount;
}

void AIUnit::TearDown() {
    _stay->Release();
    _mood->Release();
    _items->OnEndTransactionFromTo.Remove(this, &AIUnit::OnEndTransaction);
    _boosts->BoostStateChangedEvent.Remove(this, &AIUnit::OnBoostStateChanged);
    for (Event<AIUnit&>* event : {&OnMoveToCell, &OnLeaving, &OnAdjudication, &OnJudgement, &OnDecreaseCounter})
        event->Clear();
    // These two events carry other arguments, so they cannot join the list above.
    OnChangeOwner.Clear();
    OnPlayerTakeCriminal.Clear();
    ForgetLastLife();
    PayingUnit::TearDown();
}

void AIUnit::ForgetLastLife() {
    // Passing true clears the saved owner as well; otherwise OnInteractiveTriggerExit could bring
    // back a leader from the last life.
    SetOwner(nullptr, true);
    _policemanTarget = nullptr;
    _currentAssistant = nullptr;
    _currentPrisonSeat = nullptr;
    _currentVisitorSeat = nullptr;
    _currentConvictedSeat = nullptr;
    _currentCell = nullptr;
    _currentJudgePoint = nullptr;
    _convictedType = ConvictedType::None;
    _isHasPoliceMan = _isWasAngry = _isWasVip = _isVIP = _isRewardedVIP = false;
}

// ---- Looks

void AIUnit::ShowLook() {
    UnitSkinType look = _skin;
    // Only the model differs on this level. The skin field keeps its value, because the role
    // checks know Prisoner1 and Prisoner2 but not the Texas looks.
    if (IsPrisonerSkin(_skin) && _gameSystem->Level() == DESERT_LEVEL)
        look = _skin == UnitSkinType::Prisoner1 ? UnitSkinType::PrisonerTexas1 : UnitSkinType::PrisonerTexas2;
    _view->Show(look);
    ActivateVisual();
    // Undoes the enlargement that VipPrisonerActivate may have left on a pooled unit.
    GetNode().SetLocalScale(1);
    _selectCycle->Deactivate();
    _vipPrisonerVisual->Deactivate();
    VipPrisonerDeactivate();
}

void AIUnit::ActivateVisual() {
    _view->ActivateView();
}

void AIUnit::DeactivateVisual() {
    _view->Hide();
}

void AIUnit::VipPrisonerActivate() {
    GetNode().SetLocalScale(VIP_SCALE);
    _vipPrisonerVFX->Activate();
    _rewardedCase->Activate();
    // The arms layer is what shows the cuffs, so its weight drops to 0 before the VIP pose plays.
    SetLayerWeight(ARMS_LAYER, 0);
    _animator->Play("IdleVip");
}

void AIUnit::VipPrisonerDeactivate() {
    _vipPrisonerVFX->Deactivate();
    _rewardedCase->Deactivate();
}

void AIUnit::OnBoostStateChanged(Boost& boost) {
    // A boost that has just ended also returns here, so a unit keeps his mark after the boost is
    // over.
    if (boost.Config().Placement != AdPlacement::BoostPrisoner || !boost.IsActive() || IsVipSkin(_skin))
        return;
    // A unit already in a cell is not made a VIP, and one marked earlier loses the mark if the
    // boost is reported active again.
    _isVIP = !_currentCell;
    _vipPrisonerVisual->SetActive(_isVIP);
}

void AIUnit::CameraLook() {
    if (_tutorialCam)
        _tutorialCam->Launch();
}

bool AIUnit::IsHasCurrentSeat() const {
    return GetNode().GetComponent<CustomTutorialTarget>();
}

void AIUnit::OnCollider() {
    _collider->SetEnabled(true);
}

void AIUnit::OffCollider() {
    _collider->SetEnabled(false);
}

void AIUnit::OffAvoid() {
    if (State() == UnitState::Leaving)
        _agent->SetAvoidance(false);
}

void AIUnit::SetNewObstacleRadius(float radius) {
    _agent->SetRadius(radius);
}

// ---- Walking

void AIUnit::GoTo(Vec3 position, Vec3 point, Quat rotation, bool isGoToSeat) {
    SetPosition(position);
    SetRotation(rotation);
    WalkTo(point);
    _agent->SetAvoidance(true);
    if (_skin != UnitSkinType::Visitor && _skin != UnitSkinType::PoliceMan)
        SetLayerWeight(ARMS_LAYER, 1); // cuffed
    // The seat request counts only for Prisoner1 and Prisoner2. Others walk as Moving, which
    // CheckArrival ends 0.3 from the target instead of 0.01.
    SetState(isGoToSeat && IsPrisonerSkin(_skin) ? UnitState::MoveToSeat : UnitState::Moving);
}

void AIUnit::SetSeat(PrisonerSeatView& seat) {
    _currentPrisonSeat = &seat;
    // The rotation is stored now and applied by OnSeatReached, since steering turns him freely on
    // the way.
    _stayRotation = seat.GetNode().Rotation();
}

void AIUnit::SetSeat(VisitorSeatView& seat) {
    _currentVisitorSeat = &seat;
    _stayRotation = seat.GetNode().Rotation();
}

void AIUnit::SetSeat(ConvictedSeatView& seat) {
    _currentConvictedSeat = &seat;
    _stayRotation = seat.GetNode().Rotation();
}

void AIUnit::SetState(UnitState state, float value) {
    PayingUnit::SetState(state, value);
    // A follower halts 0.3 short of the one he follows; in other states the agent goes to within
    // 0.01 of its goal.
    _agent->SetStoppingDistance(state == UnitState::Following ? PLAYER_STOPPING_DISTANCE : STOPPING_DISTANCE);
}

void AIUnit::Tick(float deltaTime) {
    PayingUnit::Tick(deltaTime);
    _mood->FollowUnit();
    if (_agent->IsRunning())
        CheckArrival();
    // CheckArrival may have just switched the agent off, so this is asked again before any
    // steering.
    if (!_agent->IsRunning())
        return;
    // The leader moves, so the destination is renewed on each tick.
    if (State() == UnitState::Following && _policemanTarget)
        KeepUpWith(WhomToFollow());
    Turn(deltaTime);
}

// The player's followers walk in a line, each behind the one before him, so that they neither bunch up in each other
// nor crowd round the player and hide him.
const Node& AIUnit::WhomToFollow() const {
    // Units led by someone else head straight for their target and form no line.
    if (_myOwner != static_cast<IUnitOwner*>(&*_player))
        return *_policemanTarget;
    const Units<AIUnit> line = _unitFactory->GetAllUnitsFromPlayer();
    const auto me = std::find_if(line.begin(), line.end(), [this](const Ref<AIUnit>& unit) { return &*unit == this; });
    // In a line of A, B and C, C follows B, B follows A, and A follows the player. A unit not
    // found in the list also heads for the player's node.
    return me == line.begin() || me == line.end() ? *_policemanTarget : (*std::prev(me))->GetNode();
}

void AIUnit::Turn(float deltaTime) {
    const Vec3 direction = _agent->SteeringTarget() - Position();
    // Very close to the steering point the direction is too short to give a dependable heading, so
    // he keeps the one he has.
    if (glm::length(direction) > STOPPING_DISTANCE)
        TurnTowards(direction, ROTATION_SPEED * deltaTime);
}

void AIUnit::CheckMovement() {
    if (State() != UnitState::Following)
        return;
    // A follower stays in the Following state while his leader stands still, so the walk animation
    // goes by measured speed, not by state. The repeating timer set in PrepareRole calls this.
    const bool isStanding = glm::length(_agent->Velocity()) <= STANDING_SPEED;
    SetAnimatorFloat(AnimationFloat::MoveSpeed, isStanding ? 0 : FOLLOWING_ANIMATION);
}

void AIUnit::CheckArrival() {
    const float reach = State() == UnitState::Moving ? SEAT_REACH : STOPPING_DISTANCE;
    const Vec2 left = Flat(_agent->Destination() - Position());
    // Squared lengths are compared, without height. With 0.2 left, 0.04 is below 0.09, so a Moving
    // unit has arrived; one in MoveToSeat needs less than 0.0001 and walks on.
    if (glm::dot(left, left) >= reach * reach)
        return;
    switch (State()) {
    case UnitState::Moving:
    case UnitState::MoveToSeat:
        OnSeatReached();
        break;
    case UnitState::MovingToCell:
        OnJudgeReached();
        break;
    case UnitState::Register:
        OnQueuePlaceReached();
        break;
    case UnitState::Leaving:
        OnLeaving(*this);
        break;
    // Following lands here: catching up with the leader does not end the walk.
    default:
        break;
    }
}

void AIUnit::OnSeatReached() {
    // The walk is over, so the agent goes off before the unit is turned and placed by hand.
    _agent->SetEnabled(false);
    SetRotation(_stayRotation);
    // The order of the cases matters: a VIP skin stands idle even if a seat is set, and a
    // visitor's seat is tried before a convict's or a prisoner's.
    if (IsVipSkin(_skin)) {
        SetState(UnitState::Idle);
        if (_rewardedCase->ActiveSelf())
            VipPrisonerActivate(); // coming to a stop has ended his pose
    } else if (_currentVisitorSeat) {
        SetState(UnitState::VisitorSeat);
        SetPosition(_currentVisitorSeat->Pos()->Position());
    } else if (_currentConvictedSeat) {
        OnCollider();
        SitDown(*_currentConvictedSeat->Pos());
    } else if (_currentPrisonSeat) {
        if (_skin == UnitSkinType::PrisonerTutorial)
            _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::PrisonerArrived);
        SitDown(*_currentPrisonSeat->Pos());
    }
}

void AIUnit::SitDown(const Node& pose) {
    SetState(UnitState::Waiting);
    SetPosition(pose.Position());
    // The owner is not changed here. The event tells listeners that he has sat down, and the owner
    // it passes may be null.
    OnChangeOwner(*this, _myOwner);
}

// ---- Being led

void AIUnit::SetOwner(Ref<IUnitOwner> owner, bool saveOwner) {
    // The copy has to be saved before the move below empties the argument. With saveOwner false
    // the earlier saved owner stays, ready to be restored.
    if (saveOwner)
        _saveOwner = owner;
    _myOwner = std::move(owner);
}

bool AIUnit::IsFollowing(const IUnitOwner& leader) const {
    return State() == UnitState::Following && _myOwner == &leader;
}

bool AIUnit::CanStartTake() const {
    const UnitState state = State();
    // A running stay blocks the take, so nobody can lead away a client who is serving his time.
    return (state == UnitState::Waiting || state == UnitState::WaitingCop || state == UnitState::MoveToSeat) &&
           !_stay->IsRunning();
}

void AIUnit::OnInteractiveTriggerEnter(Collider& other) {
    const bool isLedByHand =
        IsPrisonerSkin(_skin) || _skin == UnitSkinType::PrisonerTutorial || _skin == UnitSkinType::Convicted;
    if (!IsPlayer(other) || !isLedByHand || !CanStartTake() || _player->CriminalIsFull())
        return;
    // The owner comes first, because StartTake reports him through OnChangeOwner.
    SetOwner(&*_player, true);
    StartTake(&_player->GetNode());
    ChangeSpeed(*_player);
    OnPlayerTakeCriminal(_currentAssistant);
    _device->Vibrate(Haptic::LightImpact);
}

void AIUnit::OnInteractiveTriggerExit(Collider& other) {
    if (!IsPlayer(other) || _myOwner != static_cast<IUnitOwner*>(&*_player))
        return;
    _stay->HideBar();
    _mood->HideBubble();
    // After a take by hand both fields hold the player, so nothing changes. The rollback matters
    // when the player was set as owner without being saved.
    _myOwner = _saveOwner;
}

void AIUnit::StartTake(Ref<Node> policeTarget) {
    // Null keeps the target set earlier. One must exist by now, since its position is read below.
    if (policeTarget)
        _policemanTarget = std::move(policeTarget);
    _mood->StopWaiting();
    if (_skin == UnitSkinType::Prisoner2)
        OnDecreaseCounter(*this);
    if (_skin != UnitSkinType::Convicted)
        _isHasPoliceMan = false;

    // Setting the state first widens the stopping distance before the walk to the leader begins.
    SetState(UnitState::Following);
    SetLayerWeight(ARMS_LAYER, 1);
    _selectCycle->Activate();
    WalkTo(_policemanTarget->Position());
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TakePrisoner);
    _interactiveView->Hide();
    OnChangeOwner(*this, _myOwner);
    // The seat is released last, so handlers of OnChangeOwner run while it is still held.
    FreeSeat();
}

void AIUnit::FreeSeat() {
    // The field is emptied before the seat is freed, so a second call finds nothing to release.
    if (const auto seat = std::exchange(_currentPrisonSeat, nullptr))
        seat->SetFree(true);
    if (const auto seat = std::exchange(_currentConvictedSeat, nullptr)) {
        seat->SetFree(true);
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TakeConvicted);
    }
}

void AIUnit::ChangeSpeed(const IPrisonerOwner& prisonerOwner) {
    // An assistant's prisoner gets a fixed 0.75 whatever the assistant's own speed. Behind another
    // leader the speed is scaled: 4 with a factor of 0.5 gives 2.
    _agent->SetSpeed(dynamic_cast<const AIPolicemanAssistant*>(&prisonerOwner)
                         ? SPEED_BEHIND_ASSISTANT
                         : prisonerOwner.MoveSpeed() * _balance->DefaultBalance().PrisonerSpeedK);
}

void AIUnit::ChangeSpeedForTutorial(float value) {
    // The value is added to the base speed, not the current one, so repeated calls do not add up.
    _agent->SetSpeed(BaseSpeed() + value);
}

} // namespace sh
