#pragma once

#include <string_view>
#include <vector>

#include "core/BaseView.h"
#include "core/Interfaces.h"
#include "core/enums/AnimationFloat.h"
#include "core/enums/EmotionState.h"
#include "core/enums/UnitState.h"
#include "world/player/UnitContracts.h"

namespace sh {

class Animator;
class Bubble;
class GameBalanceConfigs;
class GameParam;
class GameParamFactory;
class GameProgressFactory;
class GameSystem;
class LevelSystem;
class NavAgent;
class PointStorageView;
class UIFactory;
struct UnitConfig;

/// Objects that are switched at one game level, or at one rank.
struct ObjectsList {
    int Level = 0;
    std::vector<Ref<Node>> DisableObjects;
    std::vector<Ref<Node>> EnableObjects;

    void Describe(Fields& fields);
};

/// Every character: its parameters, its pose and its emoji.
class BaseUnitView : public BaseView, public IGameParam, public IGameProgress {
public:
    static constexpr std::string_view ANIMATION_SPEED = "Speed";
    static constexpr std::string_view HAND = "Hand";

    /// The unit leaves the place that it was sent to.
    Event<BaseUnitView&> OnReplace;

    void Describe(Fields& fields) override;
    void Init() override;

    virtual void Tick(float /*deltaTime*/) {}
    /// `value` is the animator's "Speed" for the states that have no pose of their own.
    virtual void SetState(UnitState state, float value = 0);
    virtual void SetAnimatorFloat(AnimationFloat type, float value);
    virtual void MoveTo(IAIUnitPoint& /*point*/) {}
    virtual void SteeringExtraRotation(const NavAgent& agent, float speed, float deltaTime);
    /// Turns that share of the way towards facing along `direction`, which must not be zero.
    void TurnTowards(Vec3 direction, float share);

    float GetAnimatorFloat(AnimationFloat type) const;
    void SmoothSetAnimatorFloat(AnimationFloat type, float value, float time);
    float GetLayerWeight(int id) const;
    void SetLayerWeight(int id, float weight);
    void SetLayerWeight(int id, float weight, float time);
    void SetEmojiState(EmotionState state, Ref<Bubble> bubble);

    UnitState State() const { return _state; }
    EmotionState EmojiState() const { return _emojiState; }
    const UnitConfig* GetUnitConfig() const { return _unitConfig; }
    Ref<PointStorageView> Storage() const { return _storage; }
    int SoftCount() const { return _softCount; }
    void SetSoftCount(int count) { _softCount = count; }
    /// Staff brought by a reward offer.
    bool IsBoost() const { return _isBoost; }
    void SetIsBoost(bool isBoost) { _isBoost = isBoost; }
    bool CheckActive() const { return GetNode().ActiveSelf(); }

protected:
    /// Finds the animator among the children.
    void Construct() override;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<GameSystem> _gameSystem{this};

    Ref<PointStorageView> _storage;
    Ref<Animator> _animator;
    /// Set before Init, which makes the unit's parameters from it.
    const UnitConfig* _unitConfig = nullptr;
    /// Empty when the balance row has no Speed.
    Ref<GameParam> _speed;
    int _softCount = 0;
    UnitState _state = UnitState::Idle;
    EmotionState _emojiState = EmotionState::None;

private:
    void CreateParams();
    void LevelChange();

    std::vector<ObjectsList> _visualByLevels;
    bool _isBoost = false;
};

} // namespace sh
