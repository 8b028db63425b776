/*
 * Sells a point whose goods are the parts beneath it and passes changes of its state on to them.
 * SetConfig collects those parts, so later calls reach the ones found then. When the level system
 * reports that all is inited, `_isBought` decides whether they are restored or blocked. A purchase
 * goes through CompleteBuy, which ends the selling before it switches the parts.
 */
#include "world/points/BuyPointView.h"

#include "core/level/LevelSystem.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Text.h"

namespace sh {

SH_COMPONENT(BuyPointView);

void BuyPointView::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, _buyBody, _text, _showAnimation, _buyVfx);
    // Needed even without a pad: the object's own collider can let the player pay, and
    // OnPlayerStop dereferences the storage.
    fields.Require({"storageView"});
}

void BuyPointView::Construct() {
    _levelSystem->OnAllInited.Add(this, &BuyPointView::OnStartSession);
}

void BuyPointView::SetConfig(const BasePointConfig& config) {
    BuyablePoint::SetConfig(config);
    _buyElements = GetNode().GetComponentsInChildren<IBuyElement>();
    UpdateInfo();
}

void BuyPointView::UpdateInfo() {
    BuyablePoint::UpdateInfo();
    if (_text)
        _text->SetText(PadText());
}

void BuyPointView::OnStartSession() {
    if (_isBought)
        RestoreAll();
    else
        BlockAll();
}

void BuyPointView::CompleteBuy(bool byPlayer) {
    BuyablePoint::CompleteBuy(byPlayer);
    StopSelling();
    if (_interactiveView)
        RetirePad();
    if (_buyBody)
        _buyBody->Deactivate();
    if (byPlayer)
        BuyAll();
    else
        RestoreAll();
}

void BuyPointView::BuyAll() {
    for (const Ref<IBuyElement>& element : _buyElements)
        element->Buy();
    if (_showAnimation)
        _showAnimation->Play();
    if (_buyVfx)
        _buyVfx->Play();
}

void BuyPointView::BlockAll() {
    for (const Ref<IBuyElement>& element : _buyElements)
        element->Block();
}

void BuyPointView::RestoreAll() {
    for (const Ref<IBuyElement>& element : _buyElements)
        element->Restore();
}

} // namespace sh
