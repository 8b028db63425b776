#pragma once

#include <string>

#include "core/enums/GameParamType.h"
#include "core/enums/PointType.h"
#include "engine/base/Event.h"

namespace sh {

class Fields;
struct ParamValueConfig;

/// A part of a room that a BuyPointView above it switches.
class IBuyElement {
public:
    virtual ~IBuyElement() = default;
    virtual void Buy() = 0;
    virtual void Block() = 0;
    /// Bought in an earlier session.
    virtual void Restore() = 0;
};

/// A point with work of its own to do every step; PointsFactory ticks only these.
class ITickedPoint {
public:
    virtual ~ITickedPoint() = default;
    virtual void Tick(float deltaTime) = 0;
};

/// A point with values that the player upgrades in a window.
class IUpgradablePoint {
public:
    virtual ~IUpgradablePoint() = default;
    virtual void ChangeParamValue(GameParamType gameParamType, const ParamValueConfig& config) = 0;
};

class IUpgrade {
public:
    /// (kind of the upgraded point, its place id, level)
    Event<PointType, int, int> OnUpgradedPoint;

    virtual ~IUpgrade() = default;
};

class INewArea {
public:
    virtual ~INewArea() = default;
    virtual bool IsBought() const = 0;
    virtual int PlaceId() const = 0;
};

/// The look and capacity of an upgradable object at one level.
struct LevelMeshConfig {
    int Level = 0;
    std::string Mesh;
    int Capacity = 0;

    void Describe(Fields& fields);
};

class IUpgradableMesh {
public:
    virtual ~IUpgradableMesh() = default;
    virtual PointType Type() const = 0;
    virtual int PlaceId() const = 0;
    virtual void UpgradePoint(const LevelMeshConfig& config) = 0;
};

} // namespace sh
