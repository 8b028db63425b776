/*
 * Keeps a bench's seats closed until it is bought, then opens them for new arrivals. SetConfig
 * collects and hides the seats, and CompleteBuy shows them, which is what makes them count as
 * free.
 */
#include "world/seats/PrisonerSeatsPoint.h"

#include "core/state/AppEventProvider.h"
#include "engine/assets/Fields.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"

namespace sh {

SH_COMPONENT(PrisonerSeatsPoint);

void PrisonerSeatsPoint::Describe(Fields& fields) {
    BuyablePoint::Describe(fields);
    SH_FIELDS(fields, IsFirstPoint);
}

void PrisonerSeatsPoint::SetConfig(const BasePointConfig& config) {
    BuyablePoint::SetConfig(config);
    _seats = GetNode().GetComponentsInChildren<PrisonerSeatView>(Inactive::Include);
    _points->OnPointsLoaded.Add(this, &PrisonerSeatsPoint::OnPointsLoaded);
    HideNextPoints();
    // Init marks each seat as taken, so it has to run before the CompleteBuy below, which would
    // otherwise have its seats hidden again.
    for (const auto& seat : _seats)
        seat->Init();
    if (IsFirstPoint)
        CompleteBuy(false);
}

void PrisonerSeatsPoint::CompleteBuy(bool byPlayer) {
    BuyablePoint::CompleteBuy(byPlayer);
    for (const auto& seat : _seats)
        seat->Show();
    FinishPurchase(byPlayer);
    ShowNextPoints();
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuyPoint);
}

// A point that was restored after this one may have revealed the pad again.
void PrisonerSeatsPoint::OnPointsLoaded() {
    if (_isBought && _interactiveView)
        _interactiveView->SetActive(false);
}

// The order of the list decides. A bench not yet bought counts 0 free seats, so it is passed over
// like a full one.
Ref<PrisonerSeatsPoint> FirstBenchWithRoom(const std::vector<Ref<PrisonerSeatsPoint>>& benches) {
    return FirstOf(benches, [](const Ref<PrisonerSeatsPoint>& bench) { return bench->GetFreeSeatsCount() > 0; });
}

} // namespace sh
