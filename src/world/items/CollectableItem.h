#pragma once

#include "core/BaseView.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Pool.h"
#include "world/items/IStorage.h"
#include "world/items/ItemBehaviorType.h"
#include "world/items/VisualView.h"

namespace sh {

class CollectableItemsFactory;
class PlayerView;

enum class ItemState { None, Move, Stop };

/// A money bill or a resource. Only CollectableItemsFactory spawns it, hands it over and takes it away.
class CollectableItem : public BaseView {
public:
    using Pool = PoolOf<CollectableItem>;

    struct Transition {
        Ref<IStorage> From;
        Ref<IStorage> To;
    };

    /// The player's collector touched it.
    Event<CollectableItem&> OnCollected;
    /// A movement ended; the flag asks for the item to be despawned.
    Event<CollectableItem&, bool> OnMoved;
    Event<CollectableItem&> OnStop;
    Event<CollectableItem&> OnAutoDestroy;

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    using BaseView::Reset;
    void Reset(IStorage& parent, ItemBehaviorType behavior, GameParamType type);

    // Each movement replaces the one under way.
    void PlayBehavior(ItemBehaviorType behavior, Vec3 position, float delay);
    /// Drops to the floor somewhere around a place in the world.
    void Jump(Vec3 position);
    void LocalMoveTo(Vec3 position, float delay);
    void MoveTo(Vec3 position, float delay);
    void MoveJumpTo(Vec3 position, float delay);
    /// Fades out, and then raises OnAutoDestroy.
    void AutoDestroy();

    // A steady walk towards a place in the world, driven by Tick. The factory ticks an item while its state is Move.
    void MoveTo(Vec3 targetPosition);
    void SetState(ItemState state);
    bool IsMoving() const { return _state == ItemState::Move; }
    void Stop();
    void Tick(float deltaTime);

    GameParamType Type() const { return _type; }
    bool IsMoney() const { return _type == GameParamType::Soft; }
    /// The holder, from the moment that the item sets off towards it.
    const Ref<IStorage>& Parent() const { return _parent; }
    void SetItemParent(Ref<IStorage> parent);
    const Transition& GetTransition() const { return _transition; }
    void SetTransition(Ref<IStorage> from, Ref<IStorage> to) { _transition = {std::move(from), std::move(to)}; }

    void SetPosition(Vec3 position) { GetNode().SetPosition(position); }
    void SetLocalPosition(Vec3 position) { GetNode().SetLocalPosition(position); }
    /// The slot in its holder that it lies in or is moving to.
    Vec3 FuturePosition() const { return _futurePosition; }
    void SetFuturePosition(Vec3 position) { _futurePosition = position; }
    float YScale() const { return _yScale; }
    const ItemConfig& GetItemConfig() const { return *_currentItemConfig; }
    VisualView& ViewConfig() const { return *_viewConfig; }

    /// In flight, and so not to be handed over again.
    bool Move() const { return _move; }
    bool BlockDetect() const { return _blockDetect; }
    /// Dropped on the floor for the player to pick up, as opposed to kept in a holder.
    bool IsLoose() const { return _isLoose; }
    void SetLoose(bool loose) { _isLoose = loose; }
    void EnableCollider(bool enabled);
    void SetDespawn(bool despawn) { _despawnOnMoveEnd = despawn; }

    int Reward() const { return _reward; }
    void IncreaseReward(int value) { _reward += std::max(value, 0); }
    void ClearReward() { _reward = 0; }

private:
    void ShowLook();
    void StartSequence(const Tween& sequence, Action onEnd);
    void Land();
    void Settle();
    void EndSlide();
    void FinishMove();

    Ref<VisualView> _viewConfig;
    ItemConfig _itemConfig;
    Ref<Collider> _boxCollider;
    Inject<PlayerView> _player{this};
    Inject<CollectableItemsFactory> _factory{this};

    const ItemConfig* _currentItemConfig = &_itemConfig;
    GameParamType _type = GameParamType::None;
    Ref<IStorage> _parent;
    Transition _transition;
    Tween _sequence;
    Vec3 _futurePosition{0};
    Vec3 _targetPosition{0};
    ItemState _state = ItemState::None;
    float _speed = 0;
    float _yScale = 0;
    int _reward = 1;
    bool _despawnOnMoveEnd = false;
    bool _move = false;
    bool _blockDetect = false;
    bool _isLoose = false;
};

} // namespace sh
