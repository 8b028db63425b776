/*
 * Sets up and sells a bench of seats. Seats are collected and initialised before anything is
 * shown; then the bench either starts bought or waits for CompleteBuy. Both routes reveal the next
 * points and set ConvictedUnlocked.
 */
#include "world/court/ConvictedPoint.h"

#include "core/state/GameFlags.h"
#include "engine/assets/Fields.h"
#include "world/points/InteractiveView.h"

namespace sh {

SH_COMPONENT(ConvictedPoint);

void ConvictedPoint::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, IsFirstPoint, IsEnableOnStart, _isJudgeSeat);
    fields.Require({"interactiveView"});
}

void ConvictedPoint::SetConfig(const BasePointConfig& config) {
    BuyablePoint::SetConfig(config);
    // Hidden seats must be collected as well, or CompleteBuy would have no reference through which
    // to show them.
    _seats = GetNode().GetComponentsInChildren<ConvictedSeatView>(Inactive::Include);
    for (const auto& seat : _seats)
        seat->Init();
    if (!IsFirstPoint)
        _interactiveView->SetActive(false);
    if (IsEnableOnStart) {
        StartBought();
        _interactiveView->HidePointImage();
        _interactiveView->Hide();
        ShowAssets();
        ShowNextPoints();
        _flags->Set(GameFlag::ConvictedUnlocked);
    }
}

void ConvictedPoint::CompleteBuy(bool byPlayer) {
    BuyablePoint::CompleteBuy(byPlayer);
    if (!_isJudgeSeat)
        for (const auto& seat : _seats)
            seat->Show();
    FinishPurchase(byPlayer);
    ShowNextPoints();
    _flags->Set(GameFlag::ConvictedUnlocked);
}

} // namespace sh
