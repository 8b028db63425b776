/*
 * Sells an area and applies what owning it changes in the level. SetConfig puts the point in its
 * closed look, payments may bring up the ad pad, and CompleteBuy swaps the look, opens the next
 * points and ends with the effect chosen by the area type. Purchases with money and with an ad
 * both finish in CompleteBuy.
 */
#include "world/areas/NewAreaPoint.h"

#include "core/balance/BalanceConfig.h"
#include "core/camera/CameraLook.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/params/GameParamFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "progression/tutorial/TutorialSystem.h"
#include "units/clients/AggressiveView.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/areas/AdsBuyPointInteractive.h"
#include "world/court/ConvictedSeatView.h"
#include "world/points/InteractiveView.h"

namespace sh {

namespace {

/// The ad is offered once no more than this share of the price is left.
constexpr float ADS_BUY_ACTIVATE_PERCENT = 0.9f;
constexpr int JUDICIAL_TUTORIAL_PART = 3;

} // namespace

SH_COMPONENT(NewAreaPoint);

void NewAreaPoint::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, _areaPointType, _deactivateWhenBuy, _activateWhenBuy, _particle, _doorCollider, _seats);
    SH_FIELDS(fields, _newAreaPoint, _cameraLook, _adsBuyPoint);
    fields.Require({"interactiveView", "deactivateWhenBuy", "activateWhenBuy"});
}

void NewAreaPoint::SetConfig(const BasePointConfig& config) {
    BuyablePoint::SetConfig(config);
    EnableCollider(false);
    Block();
    if (_adsBuyPoint)
        _adsBuyPoint->Init(*this);
}

void NewAreaPoint::UpdateInfo() {
    SetText();
    AdsBuyPointCheck();
}

void NewAreaPoint::AdsBuyPointCheck() {
    const auto hasEnoughPaid = [&](const PointPrice& line) {
        // Only price lines of the current level count. With a Target of 100 the threshold is about
        // 10, so 15 paid brings up the offer and 5 does not.
        return line.Level == _level && line.Current >= line.Target * (1 - ADS_BUY_ACTIVATE_PERCENT);
    };
    // One price line past the threshold is enough. This only turns the pad on; CompleteBuy turns
    // it off.
    if (_adsBuyPoint && !_isBought && AnyOf(Prices, hasEnoughPaid))
        _adsBuyPoint->SetActive(true);
}

void NewAreaPoint::ShowLockedObject() {
    SetText();
    BuyablePoint::ShowLockedObject();
}

void NewAreaPoint::ShowPrice() {
    HideLockedObject();
    // Set apart from hiding the lock, so that the point counts as unlocked as well as looking it.
    _isUnlock = true;
}

void NewAreaPoint::EnableCollider(bool enabled) {
    if (_doorCollider)
        _doorCollider->SetEnabled(enabled);
}

void NewAreaPoint::ShowOpened(bool opened) {
    _deactivateWhenBuy->SetActive(!opened);
    _activateWhenBuy->SetActive(opened);
}

// When byPlayer is false, the area opens with its full effect, but the BoughtExpands count and the
// pad's effect are left out.
void NewAreaPoint::CompleteBuy(bool byPlayer) {
    BuyablePoint::CompleteBuy(byPlayer);
    StopSelling();
    if (_adsBuyPoint)
        _adsBuyPoint->SetActive(false);
    // Buying this area lifts the lock of the linked one, whatever its rank.
    if (_newAreaPoint)
        _newAreaPoint->ShowPrice();
    if (!_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuySecondRoom);
    ShowOpened(true);
    if (byPlayer) {
        _params->GetParam<GameSystem>(GameParamType::BoughtExpands)->Change(1);
        _interactiveView->PlayVfx();
    }
    // The door collider has been off since SetConfig and works only from here on.
    EnableCollider(true);
    if (_particle)
        _particle->Play();
    RetirePad();
    ShowNextPoints();
    ApplyAreaEffect();
}

void NewAreaPoint::ApplyAreaEffect() {
    // ExpandRoom2, ExpandRoom4 and None fall to the default: they open like the others but change
    // nothing more.
    switch (_areaPointType) {
    case AreaPointType::ExpandRoom:
        RaiseAggressiveLimit(Balance().AggressivePrisoners.ExpandRoom1);
        break;
    case AreaPointType::Room2:
        _flags->Set(GameFlag::VisitorsUnlocked);
        RaiseAggressiveLimit(Balance().AggressivePrisoners.Room2);
        break;
    case AreaPointType::JudicialRoom:
        OpenJudicialRoom();
        break;
    case AreaPointType::Room4:
        _flags->Set(GameFlag::Room4Unlocked);
        break;
    case AreaPointType::DogsRoom:
        _flags->Set(GameFlag::RoomDogsUnlocked);
        // The first dogs room brings a dog walker just as its expansion does, and sets its flag
        // besides.
        [[fallthrough]];
    case AreaPointType::ExpandDogsRoom:
        _aiPoliceSystem->SpawnPoliceMan(UnitType::AIDogWalker, true, false);
        break;
    case AreaPointType::ExpandRoom3:
        OnShowNewLevel();
        break;
    default:
        break;
    }
}

void NewAreaPoint::OpenJudicialRoom() {
    _flags->Set(GameFlag::Room3Unlocked);
    RaiseAggressiveLimit(Balance().AggressivePrisoners.Room3);
    for (const Ref<ConvictedSeatView>& seat : _seats)
        seat->Show();
    // Loads the tutorial only if it has neither begun nor finished, so opening the room again does
    // not restart it.
    if (!_flags->Has(GameFlag::Room3TutorialFinished) && !_flags->Has(GameFlag::Room3Tutorial))
        _tutorialSystem->LoadTutorialSaves(JUDICIAL_TUTORIAL_PART, 1);
}

void NewAreaPoint::RaiseAggressiveLimit(int count) {
    _levelSystem->CurrentLevel()->GetAggressiveView()->IncreaseAggressiveCount(count);
}

} // namespace sh
