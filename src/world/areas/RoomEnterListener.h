#pragma once

#include "core/BaseView.h"

namespace sh {

/// A trigger that tells which room the player has walked into.
class RoomEnterListener : public BaseView {
public:
    Event<int> RoomChangeEvent;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    int _roomId = 0;
};

} // namespace sh
