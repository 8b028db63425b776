#pragma once

#include "world/player/UnitContracts.h"
#include "world/points/BasePointView.h"

namespace sh {

class CollectableItem;
class CollectableItemsFactory;
class GameProgress;
class InteractiveView;

/// A belt that turns items of one resource into another, one per run of its clip.
class ConveyorPointView : public BasePointView, public IAnimationEventsListener {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void ExecuteEvent(AnimationEventType eventType) override;

private:
    void OnInputTriggerEnter(Collider& other);
    void OnOutputTriggerEnter(Collider& other);
    /// The belt's clip tells where its cycle is.
    void OnBeltEvent(std::string_view name);
    void PlayProduction();
    void OnMovedToSpawnPoint(CollectableItem& item, bool despawn);
    void SpawnProduct();
    void OnMovedItem(CollectableItem& item, bool despawn);

    Ref<InteractiveView> _inputPoint;
    Ref<InteractiveView> _outputPoint;
    Ref<PointStorageView> _inputStorage;
    Ref<PointStorageView> _outputStorage;
    Ref<Node> _outputSpawnPoint;
    Ref<Node> _outputTransitPoint;
    Ref<ClipAnimation> _conveyorAnimation;
    Inject<CollectableItemsFactory> _items{this};
    Ref<GameProgress> _cycle;
    Ref<CollectableItem> _currentItem;
    bool _isWorking = false;
};

} // namespace sh
