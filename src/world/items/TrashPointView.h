/*
 * Declares a level point that is also an item storage, so code that works through IStorage can
 * treat the bin like any other place for items. The camera hint and the input pad belong to the
 * point side.
 */
#pragma once

#include "world/items/IStorage.h"
#include "world/points/BasePointView.h"

namespace sh {

class CollectableItemsFactory;
class InteractiveView;
class MaxText;
class PlayerArrow;
class SceneData;
class TargetArrow;

/// The bin: it swallows whatever the player carries onto its pad.
class TrashPointView : public BasePointView, public IStorage {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;

    /// Starts the hint that teaches the bin.
    void MoveCameraToTrash();
    void TrashTutorComplete();
    // Dereferences the pad without a check, so the reference must be set before this is called.
    InteractiveView& InputPoint() const { return *_inputPoint; }

    ItemStorageType StorageType() const override { return ItemStorageType::Center; }
    Node& Transform() const override { return GetNode(); }
    // Same node as Transform, so moving the point moves both.
    Node& ItemsContainer() const override { return GetNode(); }

private:
    void OnInputEnter(Collider& other);

    Ref<InteractiveView> _inputPoint;
    Ref<Node> _cameraLookPoint;
    Ref<Node> _canvas;
    Inject<CollectableItemsFactory> _items{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<MaxText> _maxText{this};
    Inject<SceneData> _sceneData{this};
};

} // namespace sh
