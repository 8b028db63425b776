#pragma once

#include "engine/physics/Footprint.h"
#include "engine/scene/Component.h"

namespace sh {

class Physics;

/// Whom a wall stops.
enum class Blocks { Everyone, Bodies, Agents };

/// A solid collider on layer 0 is a wall: bodies slide along it, agents walk round it, and no trigger sees it.
/// Any other two colliders meet when one is a trigger and one is off layer 0; the components of both nodes then
/// get OnTriggerEnter, OnTriggerStay and OnTriggerExit. Switching a collider off forgets its overlaps without an
/// exit, and switching it on sends the enters at the next step.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    int Layer() const { return GetNode().Layer(); }
    bool IsTrigger() const { return _isTrigger; }
    bool IsWall() const { return !_isTrigger && Layer() == 0; }
    bool Stops(Blocks whom) const { return _blocks == Blocks::Everyone || _blocks == whom; }
    const Footprint& GetFootprint() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    /// Sets the size, and the height about zero, for the node's scale in the world.
    virtual void Measure(Footprint& footprint, Vec3 scale) const = 0;
    void OnShapeChanged();

private:
    friend class Physics;

    Vec3 _center{0};
    bool _isTrigger = false;
    Blocks _blocks = Blocks::Everyone;
    Inject<Physics> _physics{this};
    mutable Footprint _footprint;
    mutable uint32_t _measuredVersion = 0;
    /// Its number among the physics' walls or sensors while it runs, 0 otherwise.
    uint64_t _serial = 0;
    /// Its place in their list, while it runs.
    uint32_t _entry = 0;
    bool _isWallEntry = false;
    /// It is on the physics' list of colliders to look at again.
    bool _mayHaveChanged = false;
};

/// It turns with its node about the vertical axis only.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    void Measure(Footprint& footprint, Vec3 scale) const override;

    Vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void Measure(Footprint& footprint, Vec3 scale) const override;

private:
    float _radius = 0.5f;
};

/// Upright.
class CapsuleCollider : public SphereCollider {
public:
    void Describe(Fields& fields) override;

private:
    void Measure(Footprint& footprint, Vec3 scale) const override;

    float _height = 0.5f;
};

} // namespace sh
