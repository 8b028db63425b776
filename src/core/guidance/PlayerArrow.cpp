/*
 * Keeps the arrow at the player and turns it towards the target. Its root node follows the owner's
 * enter and exit calls, while its body follows Show and Hide.
 */
#include "core/guidance/PlayerArrow.h"

#include "engine/assets/Fields.h"
#include "world/player/PlayerView.h"

namespace sh {

SH_COMPONENT(PlayerArrow);

void PlayerArrow::Describe(Fields& fields) {
    SH_FIELDS(fields, _bodyArrow);
    fields.Require({"bodyArrow"});
}

void PlayerArrow::Clear() {
    GuidanceArrow::Clear();
    RemoveArrowOwner();
}

void PlayerArrow::OnArrowOwnerEnter(const IArrowOwner& owner) {
    if (CheckOwner(owner))
        SetActive(false);
}

void PlayerArrow::OnArrowOwnerExit(const IArrowOwner& owner) {
    if (CheckOwner(owner))
        SetActive(true);
}

void PlayerArrow::SetVisible(bool visible) {
    // Showing also wakes a root that the owner had switched off; hiding leaves the root alone.
    if (visible)
        SetActive(true);
    _bodyArrow->SetActive(visible);
}

void PlayerArrow::PointAt(Vec3 aim) {
    GetNode().SetRotation(LookRotation(Unflat(Flat(aim - Position()))));
    GetNode().SetPosition(_player->Position());
}

} // namespace sh
