#pragma once

#include "core/enums/GameParamType.h"
#include "world/items/IStorage.h"
#include "world/player/BaseUnitView.h"

namespace sh {

class Body;
class BonusSystem;
class Boost;
class BoostSystem;
class CollectableItem;
class CollectableItemsFactory;
class DogFactory;
class MaxText;
class ParticleEffect;
class RankSystem;
class SkinSystem;
class SphereCollider;
class UnitFactory;
class VehicleView;

struct PlayerSkinMeshConfig {
    int Id = 0;
    Ref<Node> Mesh;
    /// The default skin shows the looks of the player's rank instead of a mesh of its own.
    bool IsDefault = false;

    void Describe(Fields& fields);
};

/// The character that the player steers. He carries items and leads prisoners and dogs.
class PlayerView : public BaseUnitView,
                   public IStorage,
                   public ITickableSystem,
                   public IUnitOwner,
                   public IPrisonerOwner {
public:
    /// Every frame without movement while control is on. Pads take payments and hand out items on it.
    Event<> OnPlayerStop;

    void Describe(Fields& fields) override;
    void Tick(float deltaTime) override;

    /// `direction` is the stick's: of length 1, or zero.
    void MoveUnit(Vec2 direction);
    void Stop();
    /// While something else moves him, walls do not.
    void SetCarried(bool carried);

    bool CriminalIsFull() const;
    bool DogsIsFull() const;
    bool ItemIsFull() const;
    bool IsFull() const { return CriminalIsFull() || DogsIsFull(); }
    /// How many items he may carry, without what offers add.
    float Capacity() const { return _capacity; }
    Ref<GameParam> PlayerSpeed() const { return _playerSpeed; }
    void ChangeParamValue(GameParamType type, float value);

    // What offers add to the capacities. These set the amount; they do not add to it.
    void IncreaseCriminalCapacity(int value) { _boostCriminal = value; }
    void IncreaseItemCapacity(int value) { _boostItem = value; }
    int BoostCriminal() const { return _boostCriminal; }
    int BoostItem() const { return _boostItem; }

    void SetInVehicle();
    void SetOutVehicle();
    bool IsVehicleActive() const { return _isVehicleActive; }

    /// Dresses him for that rank, unless he wears a skin.
    void RankChange(int level);
    void RankChange(int level, bool playVFX);
    void ChangeSkin(int skinId, bool playVFX);
    /// Which of his looks by rank he has at that rank, from 1.
    int RankLook(int rank) const;
    void RemoveItems();
    void PlayGetMoneyParticle();
    void EnableWeapon(bool enabled);
    /// Eases the float to its new value.
    void ChangeAnimatorFloat(AnimationFloat type, float value);
    void ActivateVisual() { _visual->Activate(); }
    void DeactivateVisual() { _visual->Deactivate(); }

    /// He stands on a point's pad.
    bool IsPlayerEnter() const { return _isPlayerEnter; }
    void SetIsPlayerEnterFlag(bool entered) { _isPlayerEnter = entered; }

    ItemStorageType StorageType() const override { return _storageType; }
    Node& Transform() const override { return GetNode(); }
    Node& ItemsContainer() const override { return *_collectPoint; }
    Node& ItemsMoneyContainer() const override { return *_moneyStorage; }
    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::Policeman; }
    float MoveSpeed() const override { return _moveSpeed; }

protected:
    void Construct() override;

private:
    void OnLoaded();
    void OnDestroyLevel();
    void ApplyNewParamValue(GameParamType type);
    void BoostStateChanged(Boost& boost);
    float LeadLimit() const;

    void Move(Vec2 direction);
    void StandStill();
    void TiltVehicle(bool moving);
    void SetMoveValue(float value);

    void OnStartTransaction(CollectableItem& item, Ref<IStorage> from, Ref<IStorage> to);
    void OnEndTransaction(CollectableItem& item, Ref<IStorage> from, Ref<IStorage> to);
    void UpdateHands();

    void OnRankSystemInit();

    Ref<Node> _collectPoint;
    ItemStorageType _storageType = ItemStorageType::Tower;
    Ref<Node> _visual;
    Ref<SphereCollider> _collectCollider;
    Ref<ParticleEffect> _getMoneyParticle;
    Ref<Node> _moneyStorage;
    Ref<Node> _weapon;
    Ref<Node> _boostSpeedVFX;
    Ref<ParticleEffect> _levelUpVFX;
    std::vector<ObjectsList> _visualByRanks;
    Ref<Node> _rootCharacterTransform;
    Ref<Node> _armatureObject;
    std::vector<PlayerSkinMeshConfig> _skins;
    Ref<Node> _body;

    Inject<BoostSystem> _boosts{this};
    Inject<RankSystem> _rankSystem{this};
    Inject<SkinSystem> _skinSystem{this};
    Inject<BonusSystem> _bonusSystem{this};
    Inject<MaxText> _maxText{this};
    Inject<CollectableItemsFactory> _collectableItemsFactory{this};
    Inject<UnitFactory> _unitFactory{this};
    Inject<DogFactory> _dogFactory{this};

    Ref<VehicleView> _vehicle;
    Ref<Body> _rigidbody;
    Ref<GameParam> _criminalCapacity;
    Ref<GameParam> _itemCapacity;
    Ref<GameParam> _playerSpeed;
    Quat _cameraRotation = NO_ROTATION;
    Vec3 _currentSpeed{0};
    float _moveSpeed = 0;
    float _capacity = 0;
    float _lastMoveValue = 0;
    float _lastHandValue = 0;
    int _itemCount = 0;
    int _boostCriminal = 0;
    int _boostItem = 0;
    bool _isVehicleActive = false;
    bool _isVehicleMove = false;
    bool _isPlayerEnter = false;
};

/// Whether the collider is the player's body.
bool IsPlayer(const Collider& collider);

} // namespace sh
