/*
 * Moves and dresses the player's character and keeps track of what he carries. Construct only
 * finds components and subscribes; OnLoaded fetches the params, so the capacity checks and the
 * speed boost need a loaded level. MoveUnit sets velocity, pose and state from the stick, and Tick
 * turns the node towards the last direction. Item transactions drive the count behind the hand
 * pose, while rank and skin decide which model nodes are active.
 */
#include "world/player/PlayerView.h"

#include <algorithm>

#include "core/Layers.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/params/GameParamFactory.h"
#include "core/state/BonusSystem.h"
#include "core/widgets/MaxText.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "progression/ranks/RankSystem.h"
#include "progression/skins/SkinSystem.h"
#include "services/boosts/BoostSystem.h"
#include "units/UnitFactory.h"
#include "units/dogs/DogFactory.h"
#include "world/items/CollectableItem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/VehicleView.h"

namespace sh {

namespace {

// Compared with a squared length, so a stick shorter than 0.00001 counts as no movement.
constexpr float MIN_DIRECTION_SQUARED = 1e-10f;
constexpr float MAX_DIRECTION = 2;
constexpr float MIN_TURNING_SPEED = 0.01f;
constexpr float POSE_BLEND_TIME = 0.25f;
constexpr float VEHICLE_TILT = 15;
constexpr float VEHICLE_TILT_TIME = 0.3f;

} // namespace

SH_COMPONENT(PlayerView);

bool IsPlayer(const Collider& collider) {
    return collider.Layer() == PLAYER_LAYER;
}

void PlayerSkinMeshConfig::Describe(Fields& fields) {
    SH_FIELDS(fields, Id, Mesh, IsDefault);
    // ChangeSkin activates Mesh for every entry that is not the default, so such an entry cannot
    // do without one.
    fields.Check(IsDefault || Mesh, "a Mesh for a skin that is not the default");
}

void PlayerView::Describe(Fields& fields) {
    BaseUnitView::Describe(fields);
    SH_FIELDS(fields, _collectPoint, _storageType, _visual, _collectCollider, _getMoneyParticle, _moneyStorage);
    SH_FIELDS(fields, _weapon, _boostSpeedVFX, _levelUpVFX, _visualByRanks, _rootCharacterTransform, _armatureObject);
    SH_FIELDS(fields, _skins, _body);
    fields.Require({"collectPoint", "visual", "collectCollider", "getMoneyParticle", "moneyStorage", "weapon",
                    "boostSpeedVFX", "levelUpVFX", "rootCharacterTransform", "armatureObject", "body"});
}

void PlayerView::Construct() {
    BaseUnitView::Construct();
    // Inactive nodes are searched too, because the vehicle is hidden by deactivating it.
    _vehicle = GetNode().GetComponentInChildren<VehicleView>(Inactive::Include);
    _rigidbody = GetNode().GetComponent<Body>();
    _levelSystem->OnLoadedLevel.Add(this, &PlayerView::OnLoaded);
    _levelSystem->OnDestroyLevel.Add(this, &PlayerView::OnDestroyLevel);
    _rankSystem->OnRankIncreased.Add(this, [this](int level) { RankChange(level); });
    _rankSystem->OnInit.Add(this, &PlayerView::OnRankSystemInit);
    _collectableItemsFactory->OnStartTransactionFromTo.Add(this, &PlayerView::OnStartTransaction);
    _collectableItemsFactory->OnEndTransactionFromTo.Add(this, &PlayerView::OnEndTransaction);
}

void PlayerView::OnLoaded() {
    const BalanceConfig& balance = _balance->DefaultBalance();
    _unitConfig = FindIf(balance.Units, [](const UnitConfig& row) { return row.UnitType == UnitType::Player; });
    Init();
    _criminalCapacity = _params->GetParam(this, GameParamType::CriminalCapacity);
    _itemCapacity = _params->GetParam(this, GameParamType::ItemCapacity);
    _playerSpeed = _params->GetParam(this, GameParamType::PlayerSpeed);
    // Copies the values into the collider radius, _moveSpeed and _capacity. CriminalCapacity needs
    // no such step, since LeadLimit reads its param directly.
    for (const GameParamType type :
         {GameParamType::ItemCapacity, GameParamType::CollectRange, GameParamType::PlayerSpeed})
        ApplyNewParamValue(type);
    _cameraRotation = Euler(0, balance.YRotation, 0);
    GetNode().SetPosition(_levelSystem->CurrentLevel()->PlayerSpawnPoint()->Position());
    _boosts->BoostStateChangedEvent.Add(this, &PlayerView::BoostStateChanged);
}

void PlayerView::OnDestroyLevel() {
    // What he carried goes with the level, and so do the boosts.
    _boostSpeedVFX->Deactivate();
    _itemCount = 0;
    UpdateHands();
    // If the level ended while something else was moving him, his body would otherwise stay
    // kinematic in the next one.
    SetCarried(false);
}

// Does nothing when the player has no param of that type. The cached copy is then refreshed from
// the param itself, not from `value`.
void PlayerView::ChangeParamValue(GameParamType type, float value) {
    if (const Ref<GameParam> param = _params->GetParam(this, type)) {
        param->SetValue(value, true);
        ApplyNewParamValue(type);
    }
}

void PlayerView::ApplyNewParamValue(GameParamType type) {
    const float value = _params->GetParamValue(this, type);
    if (type == GameParamType::CollectRange)
        _collectCollider->SetRadius(value);
    else if (type == GameParamType::PlayerSpeed)
        _moveSpeed = value;
    else if (type == GameParamType::ItemCapacity)
        _capacity = value;
}

void PlayerView::BoostStateChanged(Boost& boost) {
    if (boost.Config().Placement != AdPlacement::BoostSpeedUp)
        return;
    // Starts from the param and not from the current _moveSpeed, so repeated events do not
    // compound: a speed of 5 with a boost value of 1.5 gives 7.5 each time.
    _moveSpeed = _playerSpeed->Value * _boosts->GetBoostValue(GameParamType::PlayerSpeed);
    _boostSpeedVFX->SetActive(boost.IsActive());
}

// Prisoners and dogs are each held against this limit, not their sum. With a capacity of 3 and an
// offer of 2, he is full at five prisoners or at five dogs.
float PlayerView::LeadLimit() const {
    return _criminalCapacity->Value + static_cast<float>(_boostCriminal);
}

bool PlayerView::CriminalIsFull() const {
    return static_cast<float>(_unitFactory->CountUnitsByOwner(*this)) >= LeadLimit();
}

bool PlayerView::DogsIsFull() const {
    return static_cast<float>(_dogFactory->CountUnitsByOwner(*this)) >= LeadLimit();
}

bool PlayerView::ItemIsFull() const {
    // The factory's count decides here; _itemCount serves only the hand pose.
    const int carried = _collectableItemsFactory->GetResourceCountFromPlayer();
    return static_cast<float>(carried) >= _itemCapacity->Value + static_cast<float>(_boostItem);
}

void PlayerView::Tick(float /*deltaTime*/) {
    // _currentSpeed is the turned stick direction, before any speed is applied. A vector near zero
    // has no direction to look in, so he keeps his last facing.
    if (_state == UnitState::Moving && glm::length(_currentSpeed) > MIN_TURNING_SPEED)
        GetNode().SetRotation(LookRotation(_currentSpeed));
}

void PlayerView::MoveUnit(Vec2 direction) {
    const bool moving = glm::dot(direction, direction) >= MIN_DIRECTION_SQUARED;
    if (moving)
        Move(direction);
    else
        StandStill();
    // Set after the branch, so on the first still frame the listeners of OnPlayerStop run before
    // the state becomes Idle.
    SetState(moving ? UnitState::Moving : UnitState::Idle);
}

void PlayerView::Move(Vec2 direction) {
    // Cuts only long vectors: a length of 3 becomes 2, while shorter ones keep theirs and scale
    // the speed.
    if (glm::length(direction) > MAX_DIRECTION)
        direction = Normalized(direction) * MAX_DIRECTION;
    _currentSpeed = _cameraRotation * Unflat(direction);
    const float wheels = _isVehicleActive ? _balance->DefaultBalance().WheelSpeed : 1;
    const float bonus = _bonusSystem->GetBonusValue(GameParamType::PlayerSpeed);
    // The factors multiply: a move speed of 5, wheels of 1.5 and a bonus of 1.2 give 9 for a
    // direction of length 1. A running speed boost is already inside _moveSpeed.
    _rigidbody->SetVelocity(_currentSpeed * _moveSpeed * wheels * bonus);
    if (_isVehicleActive)
        TiltVehicle(true);
    else
        SetMoveValue(1);
}

// Runs on every still frame. The tilt and the pose react only to a change, but OnPlayerStop is
// raised each time.
void PlayerView::StandStill() {
    TiltVehicle(false);
    SetMoveValue(0);
    _rigidbody->SetVelocity(Vec3(0));
    OnPlayerStop();
}

void PlayerView::Stop() {
    _rigidbody->SetVelocity(Vec3(0));
    SetState(UnitState::Idle);
    SetAnimatorFloat(AnimationFloat::MoveSpeed, 0);
    // Or the next step would take the pose as still running, and he would run in the walking pose.
    _lastMoveValue = 0;
}

void PlayerView::SetCarried(bool carried) {
    _rigidbody->SetKinematic(carried);
}

void PlayerView::SetMoveValue(float value) {
    // std::exchange stores the new value and returns the old one. MoveUnit gets here frame after
    // frame, and only a step from 0 to 1 or back starts a blend.
    if (std::exchange(_lastMoveValue, value) != value)
        SmoothSetAnimatorFloat(AnimationFloat::MoveSpeed, value, POSE_BLEND_TIME);
}

void PlayerView::TiltVehicle(bool moving) {
    // Leans the _body node, not the player's own node, whose rotation Tick sets.
    if (std::exchange(_isVehicleMove, moving) != moving)
        tween::LocalRotate(*_body, Euler(moving ? VEHICLE_TILT : 0, 0, 0), VEHICLE_TILT_TIME);
}

void PlayerView::SetInVehicle() {
    // Only the _body node moves to the seat; the player's node, which holds the rigidbody, stays
    // where it is.
    _body->SetPosition(_vehicle->PlayerPoint().Position());
    _isVehicleActive = true;
    _vehicle->Show();
}

void PlayerView::SetOutVehicle() {
    _body->SetPosition(_vehicle->DefaultPoint().Position());
    _isVehicleActive = false;
    // Move does not touch the tilt on foot, so without this a player who gets off while riding
    // would keep leaning until he stood still.
    TiltVehicle(false);
    _vehicle->Hide();
}

// An item is counted out when it sets off, but OnEndTransaction counts one in only on arrival, so
// an item still on its way to him does not raise his hands. Money is left out of both.
void PlayerView::OnStartTransaction(CollectableItem& item, Ref<IStorage> from, Ref<IStorage> /*to*/) {
    if (item.IsMoney() || from != this)
        return;
    --_itemCount;
    UpdateHands();
}

void PlayerView::OnEndTransaction(CollectableItem& item, Ref<IStorage> /*from*/, Ref<IStorage> to) {
    if (item.IsMoney() || to != this)
        return;
    ++_itemCount;
    UpdateHands();
}

void PlayerView::UpdateHands() {
    // The pose depends on having items, not on how many: going from one to two keeps the value at
    // 1 and starts no blend.
    const float value = _itemCount > 0 ? 1 : 0;
    if (std::exchange(_lastHandValue, value) != value)
        SmoothSetAnimatorFloat(AnimationFloat::Hand, value, POSE_BLEND_TIME);
}

void PlayerView::ChangeAnimatorFloat(AnimationFloat type, float value) {
    // After a hit his hands go back to the stack, if he has one.
    const bool atRest = type == AnimationFloat::Hand && value == 0;
    // _lastHandValue is 1 with items and 0 without. It is not changed here, so UpdateHands goes on
    // comparing with the pose that the stack calls for.
    SmoothSetAnimatorFloat(type, atRest ? _lastHandValue : value, POSE_BLEND_TIME);
}

void PlayerView::RemoveItems() {
    _collectableItemsFactory->DeleteItemsFromStorage(*this);
    _itemCount = 0;
    UpdateHands();
    _maxText->CheckItemsCount();
    _maxText->Hide();
}

void PlayerView::PlayGetMoneyParticle() {
    _getMoneyParticle->Play();
}

void PlayerView::EnableWeapon(bool enabled) {
    _weapon->SetActive(enabled);
}

void PlayerView::OnRankSystemInit() {
    // Needed only for the first rank; later ones come through OnRankIncreased.
    _rankSystem->OnInit.Remove(this, &PlayerView::OnRankSystemInit);
    RankChange(_rankSystem->GetCurrentRank());
}

void PlayerView::RankChange(int level) {
    const int selected = _skinSystem->SelectedSkinId();
    const SkinConfig* skin =
        FindIf(_balance->DefaultBalance().SkinsConfig.Data, [&](const SkinConfig& row) { return row.Id == selected; });
    // A selected id without a row is treated like the default skin. This path plays the level-up
    // effect, at the first rank too.
    if (!skin || skin->IsDefault)
        RankChange(level, true);
}

void PlayerView::RankChange(int level, bool playVFX) {
    // Replays every entry up to the rank in list order, so a later entry can undo an earlier one.
    // At rank 3, entries for levels 1 and 3 both run and one for level 5 is skipped; listing them
    // by rising level lets the highest look win. Within an entry, a node in both lists ends up
    // active.
    for (const ObjectsList& entry : _visualByRanks) {
        if (entry.Level > level)
            continue;
        for (const Ref<Node>& object : entry.DisableObjects)
            object->Deactivate();
        for (const Ref<Node>& object : entry.EnableObjects)
            object->Activate();
    }
    if (playVFX)
        _levelUpVFX->Play();
}

int PlayerView::RankLook(int rank) const {
    // With entries at levels 1, 4 and 7, rank 5 gives 2. A rank below the first entry still gives
    // 1.
    return std::max(1, CountIf(_visualByRanks, [rank](const ObjectsList& entry) { return entry.Level <= rank; }));
}

void PlayerView::ChangeSkin(int skinId, bool playVFX) {
    const PlayerSkinMeshConfig* skin =
        FindIf(_skins, [&](const PlayerSkinMeshConfig& row) { return row.Id == skinId; });
    // Checked before any node is switched off, so an unknown id leaves the present look as it is.
    if (!skin) {
        Log::Error("Skin with id[{}] is NULL", skinId);
        return;
    }
    for (const Ref<Node>& look : _rootCharacterTransform->Children())
        look->Deactivate();
    // Switched on again in case it is among the children just switched off.
    _armatureObject->Activate();
    // Passes false because the effect, if wanted, is played once at the end for both kinds of
    // skin.
    if (skin->IsDefault)
        RankChange(_rankSystem->GetCurrentRank(), false);
    else
        skin->Mesh->Activate();
    if (playVFX)
        _levelUpVFX->Play();
}

} // namespace sh
