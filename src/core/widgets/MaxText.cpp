/*
 * Keeps one label over the player while the hands or the line of criminals are full. The cargo
 * reason is checked at game start and after item transfers that involve the player, the criminal
 * reason on each Tick. Both go through UpdateReason, which remembers the one that holds the label.
 */
#include "core/widgets/MaxText.h"

#include "core/level/LevelSystem.h"
#include "engine/base/Lists.h"
#include "world/items/CollectableItem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"

namespace sh {

SH_COMPONENT(MaxText);

namespace {

constexpr float HEIGHT = 0.6f;

} // namespace

void MaxText::Construct() {
    _levelSystem->OnGameStart.Add(this, &MaxText::OnGameStart);
    Hide();
}

// The player's hands are emptied between levels without any item moving.
void MaxText::OnGameStart() {
    _itemsFactory->OnEndTransactionFromTo.Add(this, &MaxText::OnEndTransitionFromTo);
    CheckItemsCount();
}

void MaxText::OnEndTransitionFromTo(CollectableItem& item, Ref<IStorage> from, Ref<IStorage> to) {
    // Converted to IStorage first, so that both ends are compared as the same base type.
    const IStorage* player = &*_player;
    if ((from == player || to == player) && !item.IsMoney())
        CheckItemsCount();
}

void MaxText::CheckItemsCount() {
    const auto isCargo = [](const Ref<CollectableItem>& item) { return !item->IsMoney(); };
    // Money alone never raises the label: at least one other item must be carried.
    UpdateReason(MaxShowReason::Item, AnyOf(_itemsFactory->GetParentItems(*_player), isCargo) && _player->ItemIsFull());
}

void MaxText::Tick(float) {
    UpdateReason(MaxShowReason::Criminal, _player->IsFull());
    Move();
}

// One reason holds at a time, and the other cannot take the label over.
void MaxText::UpdateReason(MaxShowReason reason, bool holds) {
    // If Item holds the label, Criminal is ignored and cannot hide it. Once Item ends, the label
    // hides, and the next Tick can show it for Criminal.
    if (holds && _reason == MaxShowReason::None) {
        _reason = reason;
        Show();
    } else if (!holds && _reason == reason) {
        _reason = MaxShowReason::None;
        Hide();
    }
}

void MaxText::Show() {
    // Placed before it is switched on, so it does not appear where it last stood.
    Move();
    SetActive(true);
}

void MaxText::Move() {
    GetNode().SetPosition(_player->Position() + UP * HEIGHT);
}

} // namespace sh
