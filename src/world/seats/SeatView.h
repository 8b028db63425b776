#pragma once

#include "core/BaseView.h"
#include "engine/base/Lists.h"

namespace sh {

/// One place for one unit. It counts as taken until it is shown.
class SeatView : public BaseView {
public:
    /// Its occupant has left.
    Event<> OnFree;

    void Describe(Fields& fields) override;
    /// Hides it.
    void Init() override;
    virtual void Show();

    bool IsFree() const { return _isFree; }
    void SetFree(bool flag);
    void SetBusy() { _isFree = false; }
    /// Where the unit sits.
    Ref<Node> Pos() const { return AnchorOrSelf(_pos); }

protected:
    Ref<Node> AnchorOrSelf(const Ref<Node>& anchor) const { return anchor ? anchor : Ref<Node>(&GetNode()); }

private:
    Ref<Node> _pos;
    bool _isFree = false;
};

template <class Seat>
Ref<Seat> FirstFreeSeat(const std::vector<Ref<Seat>>& seats) {
    return FirstOf(seats, [](const Ref<Seat>& seat) { return seat->IsFree(); });
}

template <class Seat>
Ref<Seat> FirstBusySeat(const std::vector<Ref<Seat>>& seats) {
    return FirstOf(seats, [](const Ref<Seat>& seat) { return !seat->IsFree(); });
}

template <class Seat>
int CountFreeSeats(const std::vector<Ref<Seat>>& seats) {
    return CountIf(seats, [](const Ref<Seat>& seat) { return seat->IsFree(); });
}

} // namespace sh
