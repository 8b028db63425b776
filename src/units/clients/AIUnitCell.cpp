/*
 * Seats a client in a cell, times his stay and releases him into the register queue. MoveToCell
 * claims a seat, poses him and starts the StayClock, whose completion reaches OnCompleteIncome;
 * that ends a hearing for the convicted and calls LeaveCell for the rest. Anger interrupts this
 * path: StartAggressiveBehaviour pauses the clock, and BackToCell resumes it after a short delay.
 * The current seat and cell tie these steps together, and the seat is kept until he reappears
 * outside.
 */
#include "units/clients/AIUnit.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/effects/FxFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/timing/InvokeSystem.h"
#include "core/tools/Random.h"
#include "engine/nav/NavAgent.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "units/clients/ClientMood.h"
#include "units/clients/StayClock.h"
#include "world/cells/BasePrisonCell.h"
#include "world/points/InteractiveView.h"
#include "world/registers/AIUnitStayPoint.h"
#include "world/registers/CashRegisterPoint.h"
#include "world/seats/PrisonerSeatView.h"

namespace sh {

// A client's time in a cell: being locked up, the stay, anger, and being let out.

namespace {

constexpr float FIRST_PRISONER_TIME = 3;
constexpr int TUTORIAL_STAY = 4;
constexpr float LOCK_UP_FX_TIME = 0.5f;
constexpr float MOOD_FX_TIME = 1;
constexpr float CONFETTI_TIME = 1.5f;
constexpr float BACK_ON_SEAT_DELAY = 0.1f;
constexpr float RESUME_DELAY = 0.15f;
constexpr float LET_OUT_DELAY = 0.15f;

} // namespace

void AIUnit::MoveToCell(BasePointView& point) {
    auto* cell = dynamic_cast<BasePrisonCell*>(&point);
    if (!cell || !TakeCellSeat(*cell))
        return;
    PlayTeleportFx(LOCK_UP_FX_TIME);
    TakeCellPose();
    // The length is chosen before the clock starts, since upgrades or tutorial flags may have
    // changed since he spawned.
    UpdateIncomeTimer();
    _stay->Begin();
    OnMoveToCell(*this);
    if (_isWasVip)
        _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::VipInCell);
}

void AIUnit::TutorialMoveToCell(BasePrisonCell& cell) {
    if (TakeCellSeat(cell))
        _stay->SetCountdown(TUTORIAL_STAY);
}

bool AIUnit::TakeCellSeat(BasePrisonCell& cell) {
    const Ref<PrisonerSeatView> seat = cell.GetFreePoint();
    // A full cell leaves the unit untouched, with his leader still his owner.
    if (!seat)
        return false;
    // The seat is marked busy before OnChangeOwner fires, so a handler that looks for a free seat
    // is not offered this one.
    seat->SetBusy();
    _currentPrisonSeat = seat;
    _currentCell = &cell;
    _myOwner = &cell;
    _mood->HideBubble();
    _selectCycle->Deactivate();
    _agent->SetEnabled(false);
    // Drops the pace that ChangeSpeed gave him while he was being led.
    _agent->SetSpeed(BaseSpeed());
    UseCashRegister(cell.CashierPointId());
    OnChangeOwner(*this, _myOwner);
    return true;
}

// Needs the seat that TakeCellSeat has stored. Skins other than Prisoner1 and Prisoner2 keep their
// state and place.
void AIUnit::TakeCellPose() {
    const PrisonerSeatView& seat = *_currentPrisonSeat;
    const auto poseAt = [this](const Ref<Node>& anchor, UnitState pose) {
        SetState(pose);
        TeleportTo(anchor->Position(), anchor->LocalRotation());
    };
    if (_skin == UnitSkinType::Prisoner1) {
        const UnitState pose = Random::RandomValue(std::array{UnitState::Lie, UnitState::PushUp, UnitState::Cry});
        // Each pose has its own anchor on the seat, so the two must be picked together.
        poseAt(pose == UnitState::Lie ? seat.Lie() : pose == UnitState::PushUp ? seat.PushUp() : seat.Cry(), pose);
    } else if (_skin == UnitSkinType::Prisoner2) {
        if (Random::Range(0, 2) == 0) {
            poseAt(seat.StayPoint(), UnitState::Idle);
        } else {
            SetState(UnitState::Waiting);
            TeleportOntoSeat();
        }
        if (_flags->Has(GameFlag::LowPrisonerSpawn))
            _flags->Set(GameFlag::AddSomePrisoners);
    }
}

void AIUnit::TeleportOntoSeat() {
    TeleportTo(_currentPrisonSeat->Position(), _currentPrisonSeat->Pos()->LocalRotation());
}

void AIUnit::TeleportTo(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
    if (_flags->Has(GameFlag::TutorialFinished))
        return;
    // Any teleport during the tutorial sends this, including the moves into and out of anger.
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::MoveToCell);
    if (_skin == UnitSkinType::Prisoner1 && _isWasVip)
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::VipInCell);
}

void AIUnit::PlayTeleportFx(float time) {
    _fxFactory->PlayFx(FXType::Teleport, time, _fxPoint->Position());
}

// ---- The stay

bool AIUnit::IsRoom3TutorialRunning() const {
    return _flags->Has(GameFlag::Room3Tutorial) && !_flags->Has(GameFlag::Room3TutorialFinished);
}

float AIUnit::UpgradedStayLength() const {
    const bool isHearing = _skin == UnitSkinType::Convicted;
    return _upgrades->GetParamValue(isHearing ? GameParamType::Room3Speed : GameParamType::Room1Speed);
}

// The first match wins: 4 during the room 3 tutorial for any skin, then the config's timer for
// Prisoner1 and VIPs, then the upgraded value. A Prisoner2 before TutorialSaveStep1 gets 3.
float AIUnit::StayLength() const {
    if (IsRoom3TutorialRunning())
        return TUTORIAL_STAY;
    if (_skin == UnitSkinType::Prisoner1 || IsVipSkin(_skin))
        return ConfigValue(GameParamType::Timer, 1);
    if (_skin == UnitSkinType::Convicted || _flags->Has(GameFlag::TutorialSaveStep1))
        return UpgradedStayLength();
    return FIRST_PRISONER_TIME;
}

void AIUnit::UpdateIncomeTimer() {
    _stay->SetLength(StayLength());
}

void AIUnit::UpdateSeatSpeed(float value) {
    constexpr float SETTLED_HEARING = 3;
    // A convict's length changes only while his clock is stopped with more than 3 elapsed: at 2
    // the call is ignored, at 5 it takes effect.
    if (_skin == UnitSkinType::Convicted && (_stay->IsRunning() || _stay->Elapsed() <= SETTLED_HEARING))
        return;
    if (_skin != UnitSkinType::Prisoner2 || !_stay->IsRunning())
        _stay->SetLength(value);
}

void AIUnit::OnCompleteIncome() {
    // The agent has been off since he took the seat and must be on again before he can walk
    // anywhere.
    _agent->SetEnabled(true);
    _agent->SetAvoidance(false);
    if (_skin == UnitSkinType::Convicted)
        EndHearing();
    else
        LeaveCell();
    _interactiveView->ActivateCollider();
    _stay->HideBar();
    _mood->HideBubble();
}

void AIUnit::LeaveCell() {
    // The seat is free for others at once, but the field stays set because ShowUnitOutOfCell still
    // needs its exit position.
    if (_currentPrisonSeat)
        _currentPrisonSeat->SetFree(true);
    DeactivateVisual();
    _currentCell = nullptr;
    InvokeSystem::StartInvoke({this, &AIUnit::ShowUnitOutOfCell}, LET_OUT_DELAY);
}

void AIUnit::ShowUnitOutOfCell() {
    ActivateVisual();
    if (!_currentPrisonSeat || !_currentPrisonSeat->OutCellPos())
        return;
    try {
        // Taking the seat out of the field here means he no longer counts as seated once he is
        // outside.
        SetPosition(std::exchange(_currentPrisonSeat, nullptr)->OutCellPos()->Position());
        _fxFactory->PlayFx(FXType::Confetti, CONFETTI_TIME, Position());
        JoinQueue();
    } catch (const std::exception& error) {
        // A failure is logged instead of passed on; the seat field is already empty by then.
        _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::LogError, {"exception", error.what()});
    }
}

// ---- Anger

bool AIUnit::IsTimerLowValue() const {
    // This compares the time already served, not the time left.
    return _stay->Elapsed() >= _balance->DefaultBalance().CanBeAggressiveAfter;
}

void AIUnit::StartAggressiveBehaviour() {
    // Without a cell he still turns angry and his clock still stops, but he stays where he is.
    if (_currentCell) {
        PlayTeleportFx(MOOD_FX_TIME);
        _currentCell->SetCurrentPrisoner(this);
        const Node& spot = *_currentCell->AggressivePoint();
        TeleportTo(spot.Position(), spot.LocalRotation());
        _currentCell->DisableIcon();
        _currentCell->StartAggressiveEvent();
    }
    _isWasAngry = true;
    SetState(UnitState::Aggressive);
    _mood->Rage();
    _stay->Pause();
}

void AIUnit::BackToCell() {
    if (_currentPrisonSeat) {
        PlayTeleportFx(MOOD_FX_TIME);
        // He is back on the seat after 0.1 and the clock resumes after 0.15, so the move comes
        // first.
        InvokeSystem::StartInvoke({this, &AIUnit::TeleportOntoSeat}, BACK_ON_SEAT_DELAY);
        _mood->CalmDown();
        SetState(UnitState::Waiting);
        if (_currentCell) {
            _currentCell->StopAggressiveEvent();
            _currentCell->EnableIcon();
        }
    }
    // This runs without a seat too, so a paused stay does not remain stopped.
    InvokeSystem::StartInvoke({this, &AIUnit::ResumeProgressBar}, RESUME_DELAY);
}

void AIUnit::ResumeProgressBar() {
    SetState(UnitState::Waiting);
    _mood->HideBubble();
    _stay->Resume();
}

} // namespace sh
