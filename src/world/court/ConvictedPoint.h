#pragma once

#include "world/court/ConvictedSeatView.h"
#include "world/player/UnitContracts.h"
#include "world/points/BuyablePoint.h"

namespace sh {

/// A bench on which the accused wait for a judge.
class ConvictedPoint : public BuyablePoint, public IUnitOwner {
public:
    /// Its pad needs no other point to reveal it.
    bool IsFirstPoint = false;
    bool IsEnableOnStart = false;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;
    /// Not a SeatPoint, so that security officers leave its occupants to the assistants.
    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::JudgePoint; }

    Ref<ConvictedSeatView> GetFreePoint() const { return FirstFreeSeat(_seats); }
    Ref<ConvictedSeatView> GetBusyPoint() const { return FirstBusySeat(_seats); }

private:
    /// Its seats are shown by the purchase of the room, not by its own.
    bool _isJudgeSeat = false;
    std::vector<Ref<ConvictedSeatView>> _seats;
};

} // namespace sh
