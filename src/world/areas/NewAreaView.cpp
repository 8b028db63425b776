/*
 * Shows one node before the purchase and another after it, leaving payment to BuyablePoint.
 * SetConfig sets the unsold look and CompleteBuy reverses it.
 */
#include "world/areas/NewAreaView.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/assets/Fields.h"
#include "world/points/InteractiveView.h"

namespace sh {

SH_COMPONENT(NewAreaView);

void NewAreaView::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, _body, _preBuy, _buyAnimation);
    fields.Require({"interactiveView", "body", "preBuy"});
}

void NewAreaView::SetConfig(const BasePointConfig& config) {
    BuyablePoint::SetConfig(config);
    _preBuy->Activate();
    _body->Deactivate();
}

bool NewAreaView::Buy(GameParamType type, float value) {
    const bool completed = BuyablePoint::Buy(type, value);
    // Refreshes the pad after each payment, partial ones included.
    UpdateInfo();
    return completed;
}

void NewAreaView::CompleteBuy(bool byPlayer) {
    BuyablePoint::CompleteBuy(byPlayer);
    StopSelling();
    _body->Activate();
    _preBuy->Deactivate();
    RetirePad();
    // A purchase not made by the player changes the look without effect or animation.
    if (!byPlayer)
        return;
    _interactiveView->PlayVfx();
    if (_buyAnimation)
        _buyAnimation->Play();
}

} // namespace sh
