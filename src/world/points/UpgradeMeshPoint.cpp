/*
 * Sells one target's levels: each completed purchase announces the new state and refreshes the
 * pad's price, until the level cap retires both pad and point.
 */
#include "world/points/UpgradeMeshPoint.h"

#include "engine/assets/Fields.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"

namespace sh {

SH_COMPONENT(UpgradeMeshPoint);

void UpgradeMeshPoint::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, _targetPointType);
}

void UpgradeMeshPoint::SetConfig(const BasePointConfig& config) {
    BuyablePoint::SetConfig(config);
    // Waits for this event because saved levels are in place only then.
    _points->OnPointsLoaded.Add(this, &UpgradeMeshPoint::Announce);
}

void UpgradeMeshPoint::CompleteBuy(bool byPlayer) {
    if (byPlayer)
        SetPlayerOnPad(false);
    Announce();
    UpdateText();
    if (!IsCapLevels(_level))
        return;
    SetIsBoughtPoint();
    if (_interactiveView)
        _interactiveView->SetActive(false);
    SetActive(false);
}

} // namespace sh
