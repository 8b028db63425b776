/*
 * Moves one item and reports by events what became of it, leaving the despawning to its listeners.
 * Reset readies the item for its type and holder and starts a first behaviour. Tweened movements
 * end in Land, Settle or EndSlide, which raise OnMoved, while the walk goes through SetState, Tick
 * and Stop and raises OnStop. The flight is marked by _move and the walk by _state, and neither
 * changes the other.
 */
#include "world/items/CollectableItem.h"

#include "core/Layers.h"
#include "core/tools/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

constexpr float DROP_HEIGHT = 0.02f;
constexpr float SLIDE_TIME = 0.5f;
constexpr float FLY_TIME = 0.3f;
constexpr float FADE_TIME = 1;
constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr int FULL_TURN = 360;

// Applied to the look's object rather than to the item's node, which the flight tweens rotate and
// reset.
Quat LookTurn(GameParamType type) {
    switch (type) {
    case GameParamType::Res5:
        return Euler(90, 0, 0);
    case GameParamType::Res8:
        return Euler(0, -90, 0);
    case GameParamType::Res9:
        return Euler(0, 90, 0);
    default:
        return NO_ROTATION;
    }
}

Quat RandomYaw(int from, int to) {
    return Euler(0, static_cast<float>(Random::Range(from, to)), 0);
}

} // namespace

SH_COMPONENT(CollectableItem);

void CollectableItem::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _viewConfig, _itemConfig, _boxCollider);
    fields.Require({"viewConfig", "boxCollider"});
}

// The order matters: ShowLook needs _type and picks the config that MoveJumpTo reads, and
// PlayBehavior may read _parent at once. The collider stays off until Land, so an item cannot be
// collected in mid-drop.
void CollectableItem::Reset(IStorage& parent, ItemBehaviorType behavior, GameParamType type) {
    _blockDetect = _despawnOnMoveEnd = _move = _isLoose = false;
    _futurePosition = Vec3(0);
    _state = ItemState::None;
    _parent = &parent;
    _transition = {};
    _type = type;
    _reward = 1;
    GetNode().SetLocalScale(1);
    ShowLook();
    EnableCollider(false);
    PlayBehavior(behavior, Vec3(0), 0);
    BaseView::Reset();
}

void CollectableItem::ShowLook() {
    _viewConfig->Show(_type);
    const VisualConfig* look = _viewConfig->CurrentConfig();
    if (!look)
        throw std::invalid_argument(std::string("No look for an item of type ") += NameOf(_type));
    _currentItemConfig = look->OverrideItemConfig ? &look->ItemConfig : &_itemConfig;
    _yScale = look->YScale;
    _viewConfig->GetNode().SetLocalPosition(Vec3(0));
    // Undoes the fade of AutoDestroy, which leaves the renderer at alpha 0.
    _viewConfig->MeshRender()->SetAlpha(1);
    Node& object = look->LookObject ? *look->LookObject : _viewConfig->MeshRender()->GetNode();
    object.SetLocalScale(look->Scale);
    object.SetLocalRotation(LookTurn(_type));
}

// None only stops the movement under way. None, Jump and Scale return before the last line, so
// _futurePosition keeps its value; the other three make their target the new slot.
void CollectableItem::PlayBehavior(ItemBehaviorType behavior, Vec3 position, float delay) {
    _sequence.Kill();
    switch (behavior) {
    case ItemBehaviorType::None:
        return;
    case ItemBehaviorType::Jump:
        return Jump(_parent->Transform().Position());
    case ItemBehaviorType::Scale:
        return GetNode().SetLocalRotation(NO_ROTATION);
    case ItemBehaviorType::LocalMove:
        LocalMoveTo(position, delay);
        break;
    case ItemBehaviorType::Move:
        MoveTo(position, delay);
        break;
    case ItemBehaviorType::MoveJump:
        MoveJumpTo(position, delay);
        break;
    }
    _futurePosition = position;
}

void CollectableItem::Jump(Vec3 position) {
    _move = true;
    SetPosition(position);
    // With a DropRange of 0.5, a drop from (4, 1, 6) lands with x between 3.5 and 4.5 and z
    // between 5.5 and 6.5, at height 0.02 whatever the starting height.
    const float x = position.x + Random::Range(-_itemConfig.DropRange, _itemConfig.DropRange);
    const float z = position.z + Random::Range(-_itemConfig.DropRange, _itemConfig.DropRange);
    const float time = _itemConfig.JumpTime;
    const Tween jump = tween::Jump(GetNode(), {x, DROP_HEIGHT, z}, _itemConfig.JumpForce, 1, time);
    const Tween turn = tween::Rotate(GetNode(), RandomYaw(0, FULL_TURN), time);
    StartSequence(Sequence(*this).Append(jump).Join(turn), {this, &CollectableItem::Land});
}

void CollectableItem::LocalMoveTo(Vec3 position, float delay) {
    const Tween slide = tween::LocalMove(GetNode(), position, SLIDE_TIME);
    StartSequence(slide.SetEase(Ease::Linear).SetDelay(delay), {this, &CollectableItem::EndSlide});
}

void CollectableItem::MoveTo(Vec3 position, float delay) {
    // Set before the delay has passed, so an item still waiting to leave already counts as in
    // flight.
    _move = true;
    const Tween flight = tween::Move(GetNode(), position, FLY_TIME);
    StartSequence(flight.SetEase(Ease::Linear).SetDelay(delay), {this, &CollectableItem::Settle});
}

// The target is in the holder's space, so the item keeps up with a holder that moves. It needs its
// new parent before this call.
void CollectableItem::MoveJumpTo(Vec3 position, float delay) {
    _move = true;
    GetNode().SetLocalRotation(RandomYaw(-FULL_TURN, FULL_TURN));
    const float time = _currentItemConfig->JumpTime;
    const Tween jump =
        tween::LocalJump(GetNode(), position, _currentItemConfig->JumpForce, 1, time).SetEase(Ease::Linear);
    const Tween turn = tween::LocalRotate(GetNode(), NO_ROTATION, time);
    // The turn is joined to the jump, not to the wait: with a delay of 0.2 s and a JumpTime of 0.4
    // s, the random yaw holds for 0.2 s and unwinds over the next 0.4 s.
    StartSequence(Sequence(*this).AppendInterval(delay).Append(jump.SetEase(Ease::Linear)).Join(turn),
                  {this, &CollectableItem::Settle});
}

void CollectableItem::StartSequence(const Tween& sequence, Action onEnd) {
    _sequence.Kill();
    _sequence = sequence.OnComplete(std::move(onEnd));
}

void CollectableItem::Land() {
    EnableCollider(true);
    FinishMove();
}

void CollectableItem::Settle() {
    GetNode().SetLocalRotation(NO_ROTATION);
    FinishMove();
}

// A slide is no flight: it leaves the in-flight flag as it found it.
void CollectableItem::EndSlide() {
    GetNode().SetLocalRotation(NO_ROTATION);
    OnMoved(*this, _despawnOnMoveEnd);
}

void CollectableItem::FinishMove() {
    // Cleared before the event, because a listener may send the item off again, and the other
    // order would wipe the _move of that new flight.
    _move = false;
    OnMoved(*this, _despawnOnMoveEnd);
}

void CollectableItem::SetItemParent(Ref<IStorage> parent) {
    if (!parent)
        return;
    _parent = parent;
    const bool intoPocket = IsMoney() && parent == static_cast<IStorage*>(&*_player);
    GetNode().SetParent(intoPocket ? parent->ItemsMoneyContainer() : parent->ItemsContainer());
    // A holder that is popping up must not leave its passing size on the item.
    GetNode().SetLocalScale(1);
}

void CollectableItem::EnableCollider(bool enabled) {
    _boxCollider->SetEnabled(enabled);
}

void CollectableItem::OnTriggerEnter(Collider& other) {
    if (other.Layer() != ITEM_COLLECTOR_LAYER)
        return;
    // Switched off before the event, so a second contact cannot report the item twice.
    EnableCollider(false);
    OnCollected(*this);
}

// The item is put out of reach at once, while OnAutoDestroy comes only when the one-second fade is
// over.
void CollectableItem::AutoDestroy() {
    _blockDetect = true;
    EnableCollider(false);
    ModelRenderer& renderer = *_viewConfig->MeshRender();
    tween::Value(*this, renderer.Alpha(), 0.0f, FADE_TIME, [&renderer](float alpha) {
        renderer.SetAlpha(alpha);
    }).OnComplete({this, [this] { OnAutoDestroy(*this); }});
}

void CollectableItem::MoveTo(Vec3 targetPosition) {
    _targetPosition = targetPosition;
    SetState(ItemState::Move);
}

void CollectableItem::SetState(ItemState state) {
    // Registers only on a change into Move: giving a walking item a new target must not enrol it
    // for ticks a second time.
    if (std::exchange(_state, state) != state && state == ItemState::Move)
        _factory->TickWhileMoving(*this);
}

void CollectableItem::Tick(float deltaTime) {
    if (_state != ItemState::Move)
        return;
    SetPosition(MoveTowards(Position(), _targetPosition, _speed * deltaTime));
    if (glm::distance(Position(), _targetPosition) <= ARRIVAL_DISTANCE)
        Stop();
}

void CollectableItem::Stop() {
    // Set before OnStop, so that if a listener calls MoveTo, SetState sees a fresh start and
    // registers the item again.
    _state = ItemState::Stop;
    OnStop(*this);
}

} // namespace sh
