#pragma once

#include "world/player/UnitContracts.h"
#include "world/points/BuyablePoint.h"
#include "world/seats/PrisonerSeatView.h"

namespace sh {

/// A bench on which new prisoners, or dogs, wait to be fetched.
class PrisonerSeatsPoint : public BuyablePoint, public IUnitOwner {
public:
    /// Bought from the start.
    bool IsFirstPoint = false;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;
    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::SeatPoint; }

    Ref<PrisonerSeatView> GetFreePoint() const { return FirstFreeSeat(_seats); }
    Ref<PrisonerSeatView> GetBusyPoint() const { return FirstBusySeat(_seats); }
    int GetFreeSeatsCount() const { return CountFreeSeats(_seats); }
    int GetBusySeatsCount() const { return Count(_seats) - GetFreeSeatsCount(); }

private:
    void OnPointsLoaded();

    std::vector<Ref<PrisonerSeatView>> _seats;
};

/// Empty when they are all full.
Ref<PrisonerSeatsPoint> FirstBenchWithRoom(const std::vector<Ref<PrisonerSeatsPoint>>& benches);

} // namespace sh
