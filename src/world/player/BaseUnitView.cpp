/*
 * Holds what characters share: parameters made from the unit's config, objects that depend on the
 * game level, animator poses, emoji and turning. Init creates the parameters, then applies the
 * current level and listens for later ones. SetState turns a state into a number for the
 * animator's speed parameter, since that one value selects the pose as well as the walk. The
 * smooth variants run a tween that calls the plain setters at each step.
 */
#include "world/player/BaseUnitView.h"

#include "core/balance/BalanceConfig.h"
#include "core/level/LevelSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/state/GameSystem.h"
#include "core/widgets/Bubble.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/nav/NavAgent.h"
#include "world/points/PointStorageView.h"

namespace sh {

namespace {

// The animator's "Speed" is also what selects a pose.
constexpr float WALK_POSE = 0.2f;
constexpr float SEATED_POSE = 0.9f;
constexpr float AGGRESSIVE_POSE = 1.4f;
constexpr float LIE_POSE = 1.6f;
constexpr float PUSH_UP_POSE = 1.8f;
constexpr float CRY_POSE = 2.0f;

constexpr int ARMS_LAYER = 1;
// Squared length, so it stands for a distance of 0.00001.
constexpr float MIN_STEERING_SQUARED = 1e-10f;

// Poses that take over the arms too. An empty result sends SetState on to PoseOf.
std::optional<float> WholeBodyPose(UnitState state) {
    switch (state) {
    case UnitState::Aggressive:
        return AGGRESSIVE_POSE;
    case UnitState::Lie:
        return LIE_POSE;
    case UnitState::PushUp:
        return PUSH_UP_POSE;
    case UnitState::Cry:
        return CRY_POSE;
    default:
        return std::nullopt;
    }
}

// Idle passes the value through, so 0 stays 0. The seated states ignore it.
float PoseOf(UnitState state, float value) {
    switch (state) {
    case UnitState::Idle:
        return value;
    case UnitState::Waiting:
    case UnitState::VisitorSeat:
    case UnitState::WaitingCop:
        return SEATED_POSE;
    default:
        // A moving state given no speed would look idle at 0, so it gets 0.2 instead; a given 0.7
        // stays 0.7.
        return value == 0 ? WALK_POSE : value;
    }
}

// Everything except Hand maps to the speed parameter. Callers must filter out StickHit first, or
// it would change the pose.
std::string_view ParameterOf(AnimationFloat type) {
    return type == AnimationFloat::Hand ? BaseUnitView::HAND : BaseUnitView::ANIMATION_SPEED;
}

} // namespace

void ObjectsList::Describe(Fields& fields) {
    SH_FIELDS(fields, Level, DisableObjects, EnableObjects);
}

void BaseUnitView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _storage, _visualByLevels);
}

void BaseUnitView::Construct() {
    // Inactive children count too, so a model that starts hidden is still found.
    _animator = GetNode().GetComponentInChildren<Animator>(Inactive::Include);
}

void BaseUnitView::Init() {
    CreateParams();
    BaseView::Init();
    _levelSystem->OnLoadedLevel.Add(this, &BaseUnitView::LevelChange);
    // Applies the level that is already loaded instead of waiting for the next load event.
    LevelChange();
}

void BaseUnitView::CreateParams() {
    if (!_unitConfig)
        return;
    for (const ParamConfig& param : _unitConfig->ParamConfigs)
        if (!_params->GetParam(this, param.ParamType))
            _params->CreateParam(this, param.ParamType, param.BaseValue, true);
    // Looked up after the loop, which may have just created it.
    _speed = _params->GetParam(this, GameParamType::Speed);
}

void BaseUnitView::LevelChange() {
    const int level = _gameSystem->Level();
    for (const ObjectsList& entry : _visualByLevels)
        for (const Ref<Node>& object : entry.EnableObjects)
            if (object && entry.Level <= level)
                object->SetActive(entry.Level == level);
}

void BaseUnitView::SetState(UnitState state, float value) {
    // The new state is stored in every case. Repeating a state changes nothing, even with another
    // value, and FollowToUnit keeps the pose that was playing.
    if (std::exchange(_state, state) == state || state == UnitState::FollowToUnit)
        return;
    const std::optional<float> wholeBody = WholeBodyPose(state);
    _animator->SetFloat(ANIMATION_SPEED, wholeBody.value_or(PoseOf(state, value)));
    // The arms layer would otherwise play over the whole-body pose. Other states do not raise the
    // weight again here.
    if (wholeBody)
        SetLayerWeight(ARMS_LAYER, 0);
}

void BaseUnitView::SetAnimatorFloat(AnimationFloat type, float value) {
    if (type != AnimationFloat::StickHit)
        _animator->SetFloat(ParameterOf(type), value);
}

float BaseUnitView::GetAnimatorFloat(AnimationFloat type) const {
    return type == AnimationFloat::StickHit ? 0 : _animator->GetFloat(ParameterOf(type));
}

// Starts from the current animator value, so a change in mid-blend does not jump.
void BaseUnitView::SmoothSetAnimatorFloat(AnimationFloat type, float value, float time) {
    if (type != AnimationFloat::StickHit)
        tween::Value(*this, GetAnimatorFloat(type), value, time,
                     [this, type](float step) { SetAnimatorFloat(type, step); });
}

float BaseUnitView::GetLayerWeight(int id) const {
    return _animator->GetLayerWeight(id);
}

void BaseUnitView::SetLayerWeight(int id, float weight) {
    _animator->SetLayerWeight(id, weight);
}

void BaseUnitView::SetLayerWeight(int id, float weight, float time) {
    tween::Value(*this, GetLayerWeight(id), weight, time, [this, id](float step) { SetLayerWeight(id, step); });
}

void BaseUnitView::SetEmojiState(EmotionState state, Ref<Bubble> bubble) {
    // Storing None shows nothing, but it lets the same emotion appear again later; without it a
    // repeat is ignored.
    if (std::exchange(_emojiState, state) == state || state == EmotionState::None || !bubble)
        return;
    bubble->SetActive(true);
    bubble->Show(NameOf(state), true);
}

void BaseUnitView::SteeringExtraRotation(const NavAgent& agent, float speed, float deltaTime) {
    const Vec3 direction = agent.SteeringTarget() - Position();
    // On top of the steering target there is no direction to face, so the unit keeps its rotation.
    if (glm::dot(direction, direction) >= MIN_STEERING_SQUARED)
        TurnTowards(direction, speed * deltaTime);
}

void BaseUnitView::TurnTowards(Vec3 direction, float share) {
    GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(direction), share));
}

} // namespace sh
