#pragma once

#include "core/enums/GameParamType.h"
#include "core/enums/UnitSkinType.h"
#include "core/enums/UnitType.h"
#include "world/player/BaseUnitView.h"

namespace sh {

class PointsFactory;
class UnitFactory;

/// Everyone in the station but the player: a unit made from a balance row, who walks with a navigation agent.
class StationUnit : public BaseUnitView {
public:
    /// New for each life of a pooled unit; 0 before its first.
    int UnitId() const { return _unitId; }
    virtual UnitType GetUnitType() const;
    virtual UnitSkinType Skin() const;
    /// The state of the unit's own role, by name.
    virtual std::string_view StateName() const = 0;

    /// Lets go of everything from this life, on the way back to the pool.
    virtual void TearDown();

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation) { GetNode().SetRotation(rotation); }

protected:
    /// The animator's layer for the arms: cuffed for a prisoner, carrying for staff.
    static constexpr int ARMS_LAYER = 1;
    static constexpr float AGENT_ROTATION_EXTRA_SPEED = 10;
    static Quat FacingCamera() { return Euler(0, 180, 0); }

    void Construct() override;

    /// Starts a life as that row describes it.
    void Configure(const UnitConfig& config);
    float ConfigValue(GameParamType type, float fallback = 0) const;
    float BaseSpeed() const { return ConfigValue(GameParamType::Speed); }

    void WalkTo(Vec3 destination);
    /// Turns the unit the way it is going, and says whether less than `distance` is left.
    bool Approach(float distance, float deltaTime);
    /// Takes new aim at the leader once the unit is near the place where it last saw him.
    void KeepUpWith(const Node& leader);

    Ref<NavAgent> _agent;
    Inject<PointsFactory> _pointsFactory{this};
    Inject<UnitFactory> _unitFactory{this};

private:
    Vec3 _aim{0};
    int _unitId = 0;
};

} // namespace sh
