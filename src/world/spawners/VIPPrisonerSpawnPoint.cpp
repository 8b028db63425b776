/*
 * Brings one VIP at a time and offers him to the player who steps on the pad. The flow turns on
 * _currentUnit: TrySpawn fills it, the pad and the offer read it, and Clear empties it and
 * restarts the countdown. Both outcomes, TakePrisoner and Despawn, end in Clear. The timer stands
 * still while a VIP that it brought is waiting.
 */
#include "world/spawners/VIPPrisonerSpawnPoint.h"

#include "core/balance/BalanceConfig.h"
#include "core/camera/CameraLook.h"
#include "core/config/GameResources.h"
#include "core/enums/AdRewardType.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/timing/GameProgressFactory.h"
#include "core/windows/BaseButton.h"
#include "core/windows/WindowsSystem.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "ui/rewards/RewardWindow.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"

namespace sh {

SH_COMPONENT(VIPPrisonerSpawnPoint);

namespace {

constexpr float MARK_BOB_HEIGHT = 0.1f;
constexpr float MARK_BOB_TIME = 1;
constexpr int AD_BUTTON_CAPTION = 1;

} // namespace

void VIPPrisonerSpawnPoint::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _interactiveView, _spawnPoint, _canvas, _adButton, _buttonIcon, _visual, _adMark, _cameraLook);
    fields.Require({"interactiveView", "spawnPoint"});
}

void VIPPrisonerSpawnPoint::SetConfig(const BasePointConfig&) {
    CreateProgress();
    _interactiveView->TriggerEnterAction.Add(this, &VIPPrisonerSpawnPoint::OnPadEnter);
    _interactiveView->TriggerExitAction.Add(this, &VIPPrisonerSpawnPoint::OnPadExit);
    if (_adButton)
        _adButton->SetCallback({this, &VIPPrisonerSpawnPoint::ShowAd});
    if (_adMark)
        BobAdMark();
    // A flag that is already set will not announce itself, so the timer starts here; otherwise it
    // stays paused until the flag changes.
    if (_flags->Has(GameFlag::TutorialSaveStep5))
        _spawnProgress->Play();
    else
        _flags->FlagChange.Add(this, &VIPPrisonerSpawnPoint::OnFlagChange);
}

void VIPPrisonerSpawnPoint::CreateProgress() {
    const auto period = static_cast<float>(Balance().ElitePrisoners.SpawnInterval);
    _spawnProgress = _progresses->CreateProgress(this, GameParamType::TakePrisonerTimer, period, true)->Pause();
    _spawnProgress->CompletedEvent.Add(this, &VIPPrisonerSpawnPoint::OnCompletedEvent);
}

// Yoyo runs each step back again, so a full bob takes twice MARK_BOB_TIME: from y up to y + 0.1 in
// 1, and down again in 1.
void VIPPrisonerSpawnPoint::BobAdMark() {
    tween::MoveY(*_adMark, _adMark->Position().y + MARK_BOB_HEIGHT, MARK_BOB_TIME)
        .SetEase(Ease::Linear)
        .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
}

void VIPPrisonerSpawnPoint::OnFlagChange(GameFlag flag, bool) {
    if (flag != GameFlag::TutorialSaveStep5)
        return;
    _flags->FlagChange.Remove(this, &VIPPrisonerSpawnPoint::OnFlagChange);
    _spawnProgress->Play();
}

// When a VIP is waiting already, as after SpawnForTutorial, nothing is offered anew and the looped
// timer simply runs another round. After a successful spawn it is paused until Clear plays it.
void VIPPrisonerSpawnPoint::OnCompletedEvent() {
    if (!TrySpawn())
        return;
    if (_visual)
        _visual->Activate();
    _spawnProgress->Pause();
    _eventProvider->TriggerEvent(GameEvents::AdOffer, Arguments{AdRewardType::vip_prisoner});
}

// Goes round OnCompletedEvent, so the visual stays as it was, no ad offer is reported and the
// timer is not paused. The amount set here is the one that OpenOffer later shows as the reward.
Ref<AIUnit> VIPPrisonerSpawnPoint::SpawnForTutorial() {
    if (!TrySpawn())
        return nullptr;
    _currentUnit->SetSoftCount(Balance().TutorialVipSoft);
    return _currentUnit;
}

bool VIPPrisonerSpawnPoint::TrySpawn() {
    if (_currentUnit)
        return false;
    _currentUnit = _units->SpawnVIPPrisoner(*_spawnPoint);
    if (!_currentUnit)
        return false;
    _currentUnit->VipPrisonerActivate();
    // The icon is named after the skin he wears as a VIP; TakePrisoner changes that skin.
    if (_buttonIcon)
        _buttonIcon->SetSprite(_gameResources->GetSprite(NameOf(_currentUnit->Skin())));
    return true;
}

void VIPPrisonerSpawnPoint::OnPadEnter(Collider& other) {
    if (IsPlayer(other) && _currentUnit)
        OpenOffer();
}

void VIPPrisonerSpawnPoint::OnPadExit(Collider& other) {
    if (IsPlayer(other) && _canvas)
        _canvas->Deactivate();
}

void VIPPrisonerSpawnPoint::OpenOffer() {
    // The flag means that the free one has been used up. While it is unset the button reads "FREE"
    // and the window hides its get button; once it is set the player sees "Watch ad" and has both
    // choices.
    const bool isFree = !_flags->Has(GameFlag::FreeVIPPrisoner);
    if (_adButton)
        _adButton->SetText(AD_BUTTON_CAPTION, isFree ? "FREE" : "Watch ad");
    RewardWindowData offer;
    offer.Placement = AdPlacement::VIPPrisoner;
    offer.AdReward = _currentUnit->SoftCount();
    offer.IconName = NameOf(_currentUnit->Skin());
    offer.LockClose = true;
    // The plain reward button sends the VIP away, while the ad button goes through ShowAd, just
    // like the button on the canvas.
    offer.GetRewardCallback = {this, &VIPPrisonerSpawnPoint::Despawn};
    offer.GetAdRewardCallback = {this, &VIPPrisonerSpawnPoint::ShowAd};
    const auto window = _windows->OpenWindow<RewardWindow>(Arguments{offer});
    if (window && isFree)
        window->HideGetButton();
}

// The first call sets the flag and hands the VIP over without an ad. Later calls show an ad and
// wait for OnAdCompleted.
void VIPPrisonerSpawnPoint::ShowAd() {
    if (_flags->Has(GameFlag::FreeVIPPrisoner)) {
        _ad.Show(AdPlacement::VIPPrisoner, {this, &VIPPrisonerSpawnPoint::OnAdCompleted});
        return;
    }
    _flags->Set(GameFlag::FreeVIPPrisoner);
    TakePrisoner();
}

// After a failed ad the VIP stays and the timer stays as it is, so the player can try again.
void VIPPrisonerSpawnPoint::OnAdCompleted(bool success) {
    if (success)
        TakePrisoner();
}

void VIPPrisonerSpawnPoint::TakePrisoner() {
    // The ad answers through a callback, and he may have been sent away by then.
    if (!_currentUnit)
        return;
    // From here on he is an orange prisoner in all but looks.
    _currentUnit->SetSkin(UnitSkinType::Prisoner1);
    _currentUnit->SetOwner(&*_playerView, true);
    _currentUnit->StartTake(&_playerView->GetNode());
    _currentUnit->SetIsWasVip(true);
    _currentUnit->ChangeSpeed(*_playerView);
    _device->Vibrate(Haptic::LightImpact);
    if (!_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TookVipPrisoner);
    // Has to come last, since the steps above all work on the unit that it forgets.
    Clear();
}

void VIPPrisonerSpawnPoint::Despawn() {
    if (_currentUnit)
        _units->OnLeaving(*_currentUnit);
    Clear();
}

void VIPPrisonerSpawnPoint::Clear() {
    // The field is emptied before the call, so anything that asks during the deactivation already
    // finds nobody waiting.
    if (const Ref<AIUnit> vip = std::exchange(_currentUnit, nullptr))
        vip->VipPrisonerDeactivate();
    for (const Ref<Node>& object : {_canvas, _visual})
        if (object)
            object->Deactivate();
    // Reset comes first so that the next VIP takes a full interval, not what was left of the last
    // one.
    _spawnProgress->Reset()->Play();
}

void VIPPrisonerSpawnPoint::CameraLook() {
    if (_cameraLook)
        _cameraLook->Launch();
}

} // namespace sh
