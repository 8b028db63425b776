#include "units/base/StationUnit.h"

#include "core/balance/BalanceConfig.h"
#include "core/params/GameParam.h"
#include "core/params/GameParamFactory.h"
#include "core/timing/GameProgressFactory.h"
#include "engine/base/Lists.h"
#include "engine/nav/NavAgent.h"
#include "units/UnitFactory.h"

namespace sh {

namespace {
constexpr float REAIM_DISTANCE = 0.31f;
/// A leader who has moved less than this is not worth a new path.
constexpr float LEADER_STILL = 0.01f;
} // namespace

void StationUnit::Construct() {
    BaseUnitView::Construct();
    _agent = GetNode().GetComponent<NavAgent>();
}

// The last life may have had another row, so existing parameters are overwritten.
void StationUnit::Configure(const UnitConfig& config) {
    _unitConfig = &config;
    _unitId = _unitFactory->NextUnitId();
    for (const ParamConfig& param : config.ParamConfigs)
        _params->CreateParam(this, param.ParamType, param.BaseValue)->SetValue(param.BaseValue, false);
    BaseUnitView::Init();
    if (_agent)
        _agent->SetSpeed(BaseSpeed());
}

void StationUnit::TearDown() {
    _progresses->RemoveProgresses(this);
    OnReplace.Clear();
    SetIsBoost(false);
    SetState(UnitState::Idle);
    // Kept into the next life, the mood of one sent back while angry would count him among the angry ones and hold
    // back the anger of the others.
    SetEmojiState(EmotionState::None, nullptr);
}

UnitType StationUnit::GetUnitType() const {
    return _unitConfig ? _unitConfig->UnitType : UnitType::AIUnit;
}

UnitSkinType StationUnit::Skin() const {
    return _unitConfig ? _unitConfig->Skin : UnitSkinType::None;
}

float StationUnit::ConfigValue(GameParamType type, float fallback) const {
    const ParamConfig* param =
        FindIf(_unitConfig->ParamConfigs, [type](const ParamConfig& row) { return row.ParamType == type; });
    return param ? param->BaseValue : fallback;
}

void StationUnit::SetPosition(Vec3 position) {
    if (_agent)
        _agent->Warp(position);
    else
        GetNode().SetPosition(position);
}

void StationUnit::WalkTo(Vec3 destination) {
    _aim = destination;
    _agent->SetEnabled(true);
    _agent->SetStopped(false);
    _agent->SetDestination(destination);
}

bool StationUnit::Approach(float distance, float deltaTime) {
    SteeringExtraRotation(*_agent, AGENT_ROTATION_EXTRA_SPEED, deltaTime);
    return _agent->RemainingDistance() < distance;
}

void StationUnit::KeepUpWith(const Node& leader) {
    if (_agent->RemainingDistance() < REAIM_DISTANCE && glm::distance(leader.Position(), _aim) > LEADER_STILL)
        WalkTo(leader.Position());
}

} // namespace sh
