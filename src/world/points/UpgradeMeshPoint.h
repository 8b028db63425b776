#pragma once

#include "world/points/BuyablePoint.h"

namespace sh {

/// Paid level after level, one per visit to its pad. It announces each level and disappears at the last.
class UpgradeMeshPoint : public BuyablePoint, public IUpgrade {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;

protected:
    std::string PadText() const override { return GetUpgradePriceText(_level); }

private:
    void Announce() { OnUpgradedPoint(_targetPointType, PlaceId(), _level); }

    PointType _targetPointType = PointType::None;
};

} // namespace sh
