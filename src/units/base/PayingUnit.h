#pragma once

#include "units/base/StationUnit.h"

namespace sh {

class AppEventProvider;
class CashRegisterPoint;
class GameFlags;

/// A unit that ends up queueing at a cash register and paying there: a client, a dog or a car policeman.
class PayingUnit : public StationUnit {
public:
    /// Gives up its present queue place, claims this one and sets out for it.
    void MoveTo(IAIUnitPoint& point) override;
    void Tick(float deltaTime) override;
    void TearDown() override;

    Ref<IAIUnitPoint> CurrentPoint() const { return _currentPoint; }
    /// Where its bills start from; empty until it knows its register.
    Ref<Node> SpawnMoneyPoint() const;

protected:
    void UseCashRegister(int placeId);
    /// When the queue is full, the unit stands where it is and keeps asking until a place is free. The register moves
    /// on only those who hold a place: one who came to a full queue and asked once would stand there for good, never
    /// served, never paying and never leaving.
    void JoinQueue();
    /// It heads for its place or, when it has none yet, waits for one.
    virtual void OnQueueing() = 0;
    /// Pays through its place and leaves the queue. Raising OnReplace then moves the others up.
    void Pay();

    Ref<CashRegisterPoint> _cashRegister;
    Ref<IAIUnitPoint> _currentPoint;
    Inject<AppEventProvider> _eventProvider{this};
    Inject<GameFlags> _flags{this};

private:
    bool TryTakePlace();
    void ReleasePlace();

    bool _isWaitingForPlace = false;
};

} // namespace sh
