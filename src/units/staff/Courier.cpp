/*
 * Handles the fetching half of a courier's work: finding a generator by item type, walking to it,
 * taking an item and showing it in his arms. SetOutForGenerator has to succeed before TryTakeItem,
 * which uses the generator it stored.
 */
#include "units/staff/Courier.h"

#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "world/items/BaseGeneratorView.h"
#include "world/items/CollectableItem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"

namespace sh {

void Courier::Describe(Fields& fields) {
    StaffUnit::Describe(fields);
    SH_FIELDS(fields, _collectPoint, _storageType);
    fields.Require({"collectPoint"});
}

void Courier::TearDown() {
    EmptyHands();
    _currentGenerator = nullptr;
    StaffUnit::TearDown();
}

bool Courier::SetOutForGenerator(GameParamType type, float arrivalDistance) {
    const auto generator = _pointsFactory->FirstPointOf<BaseGeneratorView>(
        PointType::BaseGenerator, [type](const BaseGeneratorView& point) { return point.SpawnItemType() == type; });
    // Checked before anything changes, so on failure he keeps his item, his generator and his
    // walk.
    if (!generator)
        return false;
    // Whatever he carried for an earlier job is deleted, not handed on.
    EmptyHands();
    _currentGenerator = generator;
    _itemType = type;
    SetOut(generator->Position(), arrivalDistance);
    return true;
}

bool Courier::TryTakeItem() {
    const bool isTaken = _currentGenerator->TryTakeItem(*this);
    if (isTaken) {
        SetLayerWeight(ARMS_LAYER, 1);
        SetAnimatorFloat(AnimationFloat::Hand, 1);
    } else {
        // He stands idle while empty-handed, but his walk is not halted here.
        SetState(UnitState::Idle);
    }
    return isTaken;
}

bool Courier::IsCatchingItem() const {
    const Ref<CollectableItem> item = _collectableItemsFactory->GetLastItemFrom(*this, _itemType);
    return item && item->Move();
}

void Courier::EmptyHands() {
    _collectableItemsFactory->DeleteItemsFromStorage(*this);
    SetLayerWeight(ARMS_LAYER, 0);
    SetAnimatorFloat(AnimationFloat::Hand, 0);
}

} // namespace sh
