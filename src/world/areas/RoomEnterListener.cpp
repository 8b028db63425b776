/*
 * Raises RoomChangeEvent with its configured id when the player enters; other colliders are
 * ignored, and leaving is not reported.
 */
#include "world/areas/RoomEnterListener.h"

#include "engine/assets/Fields.h"
#include "world/player/PlayerView.h"

namespace sh {

SH_COMPONENT(RoomEnterListener);

void RoomEnterListener::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _roomId);
}

void RoomEnterListener::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other))
        RoomChangeEvent(_roomId);
}

} // namespace sh
