/*
 * Shared helpers that tutorial steps call to change the scene and to ask what the player already
 * has. The script's methods run as steps: they move arrows, tip and finger, set save flags,
 * restyle upgrade rows, and return what they wait for. Tip, finger, markers and windows are
 * reached through the tutorial system, while arrows, flags, currency and staff levels come from
 * injected services. Bundle has to run before a step sets its own save flag, because that flag is
 * how a resumed step is told from a fresh one.
 */
#include "progression/tutorial/scripts/TutorialScript.h"

#include "core/balance/TutorialConfig.h"
#include "core/guidance/PlayerArrow.h"
#include "core/guidance/TargetArrow.h"
#include "core/params/GameParam.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/BaseButton.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/TutorialArrow.h"
#include "progression/tutorial/TutorialSystem.h"
#include "ui/upgrades/UpgradeItemUI.h"
#include "ui/upgrades/UpgradePointWindow.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "ui/upgrades/UpgradeRow.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/items/CollectableItemsFactory.h"

namespace sh {

void TutorialScript::Tip(const TutorialConfig& row) {
    Tutorial().OpenTip(row.StepActionParam2);
}

void TutorialScript::CloseTip() {
    Tutorial().CloseTip();
}

void TutorialScript::HideArrows() {
    _targetArrow->Hide(false);
    _playerArrow->Hide(false);
}

void TutorialScript::HidePlayerArrow() {
    _playerArrow->Hide(false);
}

void TutorialScript::HideTargetArrow() {
    _targetArrow->Hide(false);
}

void TutorialScript::ClearArrows() {
    _targetArrow->Clear();
    _playerArrow->Clear();
}

void TutorialScript::HideFinger() {
    Tutorial().HideFinger();
}

// An empty button changes nothing: a finger that is already showing is not hidden here.
void TutorialScript::PointFinger(Ref<BaseButton> button) {
    if (button)
        PointFinger(RectTransform::Of(button->GetNode()));
}

void TutorialScript::PointFinger(RectTransform& element) {
    if (const Ref<TutorialArrow> finger = Tutorial().Finger())
        finger->Show(element);
}

void TutorialScript::ArrowsOn(CustomTutorialTarget& marker, bool playerArrowZero) {
    ArrowsOn(marker.GetNode(), marker.Offset(), playerArrowZero ? Vec3(0) : marker.Offset());
}

// Takes a bare node so that a step can point at something without a marker, as AppeasePrisoner
// does with the prisoner himself.
void TutorialScript::ArrowsOn(Node& target, Vec3 targetOffset, Vec3 playerOffset) {
    _targetArrow->Show(target, targetOffset);
    _playerArrow->Show(target, playerOffset);
}

Ref<CustomTutorialTarget> TutorialScript::Marker(TutorialTarget target) const {
    return Tutorial().Marker(target);
}

Ref<CustomTutorialTarget> TutorialScript::ActiveMarker(TutorialTarget target) const {
    return Tutorial().ActiveMarker(target);
}

void TutorialScript::Activate(TutorialTarget target, bool active) {
    if (const Ref<CustomTutorialTarget> marker = Marker(target))
        marker->SetActive(active);
}

// Only reads the flag; setting it stays with the step. Called after the step had set it, this
// would answer true on a first run too, and the step would behave as resumed.
bool TutorialScript::Bundle(GameFlag saveStep) {
    const bool isSet = _flags->Has(saveStep);
    if (isSet)
        Tutorial().ApplyBundle(saveStep);
    return isSet;
}

void TutorialScript::SetFlags(std::initializer_list<GameFlag> flags) {
    for (const GameFlag flag : flags)
        _flags->Set(flag);
}

void TutorialScript::RemoveFlags(std::initializer_list<GameFlag> flags) {
    for (const GameFlag flag : flags)
        _flags->RemoveFlag(flag);
}

void TutorialScript::ShowDeskAroundCashierRow(bool isResumed, bool isHired, int cashierRow,
                                              std::function<void()> show) {
    constexpr float SHOW_DELAY = 1;
    // After a restart the scene has only just come back.
    constexpr float RESUMED_SHOW_DELAY = 5;
    // The two conditions exclude each other, so at most one show is queued. With isHired true
    // neither is, yet the cashier's row below is still shown.
    if (isResumed && !isHired)
        InvokeSystem::StartInvoke({&Tutorial(), show}, RESUMED_SHOW_DELAY);
    if (const Ref<UpgradePoliceWindow> window = StaffWindow())
        window->ShowCashier(true, cashierRow);
    if (!isResumed && !isHired)
        InvokeSystem::StartInvoke({&Tutorial(), show}, SHOW_DELAY);
}

// Adds just the shortfall: with 30 in hand and a price of 50 it gives 20. A balance that already
// covers the price is left alone, so a repeated step gives nothing more.
void TutorialScript::TopUpTo(int price) {
    if (!_gameSystem->IsEnoughCurrency(GameParamType::Soft, static_cast<float>(price)))
        _gameSystem->AddCurrency(GameParamType::Soft, price - _gameSystem->Soft()->IntValue());
}

int TutorialScript::Carried(GameParamType item) const {
    return _items->GetItemCountFromPlayer(item);
}

// Level 1 means nobody is hired yet; the first hire makes it 2.
bool TutorialScript::IsHired(GameParamType staff) const {
    return _police->GetLevel(staff) > 1;
}

Ref<UpgradePoliceWindow> TutorialScript::StaffWindow() const {
    return Tutorial().StaffWindow();
}

Ref<UpgradePointWindow> TutorialScript::PointWindow() const {
    return Tutorial().PointWindow();
}

void TutorialScript::Shown(UpgradeRow& item) {
    item.SetActive(true);
}

void TutorialScript::Hidden(UpgradeRow& item) {
    item.SetActive(false);
}

// A list with no rows is left untouched, and one with a single row just has that row shown and
// locked.
void TutorialScript::OnlyCashierRow(const std::vector<Ref<UpgradeItemUI>>& rows) {
    Item(rows, 0, ShownNotInteractable);
    ItemsFrom(rows, 1, Hidden);
}

// Hiding touches visibility alone, so this does not make the cashier's button interactable again.
void TutorialScript::AllButCashierRow(const std::vector<Ref<UpgradeItemUI>>& rows) {
    Item(rows, 0, Hidden);
    ItemsFrom(rows, 1, Shown);
}

void TutorialScript::ShownNotInteractable(UpgradeRow& item) {
    item.SetActive(true);
    item.SetInteractableButton(false);
}

void TutorialScript::Interactable(UpgradeRow& item) {
    item.SetInteractableButton(true);
}

void TutorialScript::NotInteractable(UpgradeRow& item) {
    item.SetInteractableButton(false);
}

// Separate from the button's lock, so each must be undone on its own: BuyCop locks row 1 and fades
// rows from 2 on, SpawnVipPrisonerDelay lifts the fade, and ClosePlayerUpgrade unlocks row 1.
void TutorialScript::Faded(UpgradeRow& item) {
    item.EnableFade(true);
}

void TutorialScript::NotFaded(UpgradeRow& item) {
    item.EnableFade(false);
}

} // namespace sh
