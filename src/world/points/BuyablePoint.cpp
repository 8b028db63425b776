/*
 * Runs the sale of a point from the player's side. SetUpSale subscribes to the pad and to the
 * player's stops; the trigger handlers then track whether he is on the pad, and a stop there
 * starts the payment into the storage. StopSelling ends that subscription, and the remaining
 * helpers show what was bought and retire or reuse the pad.
 */
#include "world/points/BuyablePoint.h"

#include "engine/assets/Fields.h"
#include "world/player/PlayerView.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointStorageView.h"
#include "world/points/PointsFactory.h"

namespace sh {

void BuyablePoint::Describe(Fields& fields) {
    BasePointView::Describe(fields);
    SH_FIELDS(fields, _interactiveView, _storageView, _assets, _nextInteractiveView);
    // OnPlayerStop uses the storage without testing it, so a pad with no storage has to be caught
    // while the template is read.
    fields.Check(!_interactiveView || _storageView, "a storageView for the bills paid on the pad");
}

void BuyablePoint::SetConfig(const BasePointConfig& config) {
    BasePointView::SetConfig(config);
    SetUpSale();
}

void BuyablePoint::SetUpSale() {
    if (_interactiveView) {
        _interactiveView->TriggerEnterAction.Add(this, &BuyablePoint::OnInteractiveTriggerEnter);
        _interactiveView->TriggerExitAction.Add(this, &BuyablePoint::OnInteractiveTriggerExit);
        // A pad that is switched off under the player never reports his leaving.
        _interactiveView->OnInteractiveDisable.Add(this, [this] { _playerEnter = false; });
    }
    if (_assets)
        _assets->Deactivate();
    _playerView->OnPlayerStop.Add(this, &BuyablePoint::OnPlayerStop);
    SetText();
}

void BuyablePoint::SetText() {
    if (_interactiveView)
        _interactiveView->SetText(PadText());
}

bool BuyablePoint::IsForSale() const {
    return TakesMoney() && _interactiveView && _interactiveView->IsRunning();
}

void BuyablePoint::OnInteractiveTriggerEnter(Collider& other) {
    if (IsPlayer(other))
        SetPlayerOnPad(true);
}

void BuyablePoint::OnInteractiveTriggerExit(Collider& other) {
    if (IsPlayer(other))
        SetPlayerOnPad(false);
}

void BuyablePoint::OnPlayerStop() {
    // Both are tested at the moment of the stop: walking across the pad costs nothing, and neither
    // does stopping on a bought point. SpendCurrency ignores a stop while a payment is already
    // running.
    if (_playerEnter && TakesMoney())
        SpendCurrency(*_storageView);
}

void BuyablePoint::StopSelling() {
    _playerView->OnPlayerStop.Remove(this, &BuyablePoint::OnPlayerStop);
    _playerView->SetIsPlayerEnterFlag(false);
}

void BuyablePoint::StartBought() {
    _isBought = true;
    StopSelling();
}

void BuyablePoint::FinishPurchase(bool byPlayer) {
    StopSelling();
    if (_interactiveView) {
        if (byPlayer)
            _interactiveView->PlayVfx();
        RetirePad();
    }
    ShowAssets();
    PlayAnimation();
}

void BuyablePoint::ShowAssets() {
    if (_assets)
        _assets->Activate();
}

void BuyablePoint::RetirePad() {
    // Blanked as well, since loading the point before this one shows the pad again.
    _interactiveView->Hide();
    _interactiveView->DisableVisual();
    _interactiveView->SetActive(false);
}

void BuyablePoint::KeepPadAsTrigger() {
    _interactiveView->Hide();
    _interactiveView->DisableVisual();
    // Has to follow Hide, which switches the collider off together with the text and outline.
    _interactiveView->ActivateCollider();
}

void BuyablePoint::ShowNextPoints() {
    for (const Ref<InteractiveView>& pad : _nextInteractiveView)
        _points->ShowNextPoint(pad);
}

void BuyablePoint::HideNextPoints() {
    for (const Ref<InteractiveView>& pad : _nextInteractiveView)
        _points->HideNextPoint(pad);
}

} // namespace sh
