#pragma once

#include "core/BaseView.h"
#include "core/Interfaces.h"

namespace sh {

class CollectableItem;
class CollectableItemsFactory;
class IStorage;
class LevelSystem;
class PlayerView;

enum class MaxShowReason { None, Item, Criminal };

/// The label over a player who can carry or lead no more.
class MaxText : public BaseView, public ITickableSystem {
public:
    void Tick(float deltaTime) override;
    void CheckItemsCount();

    void Show();
    void Hide() { SetActive(false); }
    void Move();

    // It is the same label whichever reason shows it.
    void ShowCriminalFull() { Show(); }
    void HideCriminalFull() { Hide(); }
    void MoveToPlayer() { Move(); }

protected:
    void Construct() override;

private:
    void OnGameStart();
    void OnEndTransitionFromTo(CollectableItem& item, Ref<IStorage> from, Ref<IStorage> to);
    void UpdateReason(MaxShowReason reason, bool holds);

    MaxShowReason _reason = MaxShowReason::None;
    Inject<CollectableItemsFactory> _itemsFactory{this};
    Inject<PlayerView> _player{this};
    Inject<LevelSystem> _levelSystem{this};
};

} // namespace sh
