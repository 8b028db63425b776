/*
 * Spreads an order over a fixed set of child slots, found once in Init, which must run before a
 * list is set. A slot's type says whether it is taken, so one search by type finds both free slots
 * and those awaiting a resource.
 */
#include "core/widgets/BubbleView.h"

#include "core/camera/GameCamera.h"
#include "core/widgets/BubbleItem.h"
#include "engine/base/Lists.h"
#include "engine/render/CameraRig.h"

namespace sh {

SH_COMPONENT(BubbleView);

void BubbleView::Init() {
    // Free slots are inactive, so a search of active children alone would miss them.
    _bubbleItems = GetNode().GetComponentsInChildren<BubbleItem>(Inactive::Include);
}

void BubbleView::Reset(Vec3 position) {
    GetNode().SetPosition(position);
    RotateToCamera();
}

void BubbleView::RotateToCamera() {
    // Looks along the camera's forward direction, not at the camera, so bubbles across the screen
    // stay parallel.
    GetNode().LookAt(Position() + _gameCamera->VirtualCamera()->GetNode().Forward());
}

void BubbleView::SetRequireList(const std::vector<RequireItem>& requireItems) {
    Clear();
    for (const RequireItem& item : requireItems) {
        if (const Ref<BubbleItem> slot = FindSlot(GameParamType::None)) {
            slot->SetType(item.Type);
            slot->SetCount(item.Count);
            slot->SetActive(true);
        }
    }
}

void BubbleView::RemoveItem(GameParamType type) {
    // A type that no slot holds is ignored.
    if (const Ref<BubbleItem> slot = FindSlot(type))
        slot->DecreaseCount();
}

void BubbleView::Clear() {
    for (const Ref<BubbleItem>& slot : _bubbleItems)
        slot->Clear();
}

void BubbleView::SetBubbleType(GameParamType type) {
    SetRequireList({{type, 1}});
}

Ref<BubbleItem> BubbleView::FindSlot(GameParamType type) const {
    return FirstOf(_bubbleItems, [type](const Ref<BubbleItem>& slot) { return slot->Type() == type; });
}

} // namespace sh
