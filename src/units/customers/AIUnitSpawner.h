#pragma once

#include "world/player/UnitContracts.h"
#include "world/points/BasePointView.h"

namespace sh {

class AIFactory;

/// Where generic customers come from, and a place that they can be sent back to.
class AIUnitSpawner : public BasePointView, public IAIUnitPoint {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;

    /// A new customer sets out for that point.
    void SpawnCustomer(IAIUnitPoint& point);

    bool CanComeOver() const override { return true; }
    void OnUnitComing(BaseUnitView&) override {}
    void OnUnitCame(BaseUnitView&) override {}
    Vec3 GetPosition() const override { return _spawnPoint->Position(); }
    bool IsFree() const override { return _isFree; }
    void SetIsFree(bool isFree) override { _isFree = isFree; }
    Ref<AIUnitStayPoint> GetFreeAIUnitStayPoint() override { return nullptr; }
    int PlaceId() const override { return _placeId; }

private:
    Ref<Node> _spawnPoint;
    Inject<AIFactory> _aiFactory{this};
    bool _isFree = false;
};

} // namespace sh
