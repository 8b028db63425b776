#pragma once

#include "world/player/UnitContracts.h"
#include "world/points/BuyablePoint.h"

namespace sh {

class Device;
class SeatView;

/// A cell, a judge or a dog pen: it takes the units that are led onto its entry pad, as long as it has room.
/// It holds as many as it has busy seats, whoever seated them.
class HoldingPoint : public BuyablePoint, public IUnitOwner {
public:
    /// Bought from the start.
    bool IsEnableOnStart = false;
    Event<> OnFull;

    void Describe(Fields& fields) override;

    int UnitCount() const;
    int Capacity() const { return _capacity; }
    Ref<InteractiveView> EntryPad() const { return _entryView; }
    int EmptyPlace() const;
    bool HaveEmptyPlace() const { return EmptyPlace() > 0; }
    void EnableBlockCollider(bool flag);

protected:
    /// Shows the seats, reads the capacity, and hooks the entry pad, which stays off until OpenEntry.
    template <class Seat>
    void SetUpPlaces(const std::vector<Ref<Seat>>& seats, const BasePointConfig& config, int defaultCapacity) {
        _places.assign(seats.begin(), seats.end());
        SetUpPlaces(config, defaultCapacity);
    }

    void OpenEntry();
    void ShowFreeIcons(bool shown);
    /// After a hand-over.
    void CheckFull();

    /// True when at least one was taken.
    virtual bool TakeFromPlayer() = 0;
    virtual void RaiseFree() = 0;
    virtual void OnPlayerAtEntry() {}
    /// A unit has left the entry pad. True when it is of the kind that this point takes.
    virtual bool OnUnitLeftEntry(Collider& unit) = 0;

private:
    void SetUpPlaces(const BasePointConfig& config, int defaultCapacity);
    void OnEntryEnter(Collider& other);
    void OnEntryExit(Collider& other);
    void OnFreePlace();

    Ref<InteractiveView> _entryView;
    /// Shown while there is room.
    std::vector<Ref<Node>> _prisonIcon;
    std::vector<Ref<Collider>> _blockColliderList;
    Inject<Device> _device{this};

    std::vector<Ref<SeatView>> _places;
    int _capacity = 0;
    bool _playerAtEntry = false;
};

} // namespace sh
