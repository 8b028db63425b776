#pragma once

#include "world/points/BasePointView.h"

namespace sh {

class CameraLook;
class CollectableItem;
class CollectableItemsFactory;
class GameProgress;
class InteractiveView;
class IStorage;
class PlayerInputSystem;

/// Stocks one kind of resource, which the player takes by standing on its pad and staff take by asking.
class BaseGeneratorView : public BasePointView {
public:
    Event<> SpawnItem;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;

    GameParamType SpawnItemType() const { return _spawnItemType; }
    InteractiveView& CollectView() const { return *_collectView; }
    /// False when the stock is empty.
    bool TryTakeItem(IStorage& storage);
    void CameraLook();
    void PlayGenerator() { TrySpawnItem(); }
    void MoveItems();
    /// Whether it has handed the player the items that the tutorial's first order is told by: it tells once.
    bool HasToldOfFirstOrder() const;

private:
    void CreateTimers();
    void TrySpawnItem();
    void OnCollectEnter(Collider& other);
    void OnCollectExit(Collider& other);
    bool CanHandOut() const;
    void StartTake();
    void OnTake();
    void HideProgressBar();
    void MoveItemToPlayer();
    Ref<CollectableItem> LastItem() const;

    Ref<PointStorageView> _spawnStorage;
    Ref<InteractiveView> _collectView;
    GameParamType _spawnItemType = GameParamType::None;
    Ref<sh::CameraLook> _cameraLook;
    Inject<CollectableItemsFactory> _collectableItemsFactory{this};
    Inject<PlayerInputSystem> _inputSystem{this};

    Ref<GameProgress> _spawnItemDelay;
    Ref<GameProgress> _progressTake;
    float _stockLimit = 0;
    int _handedToPlayer = 0;
};

} // namespace sh
