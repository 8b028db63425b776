/*
 * Extends the guidance arrow with an optional owner that can switch it off and on. Only the
 * current owner's enter and exit calls have an effect, and Clear drops the owner together with the
 * targets.
 */
#pragma once

#include "core/guidance/GuidanceArrow.h"

namespace sh {

class PlayerView;

class IArrowOwner {
public:
    virtual void SetArrowOwner() = 0;

protected:
    ~IArrowOwner() = default;
};

/// Lies at the player's feet and points the way.
class PlayerArrow : public GuidanceArrow {
public:
    void Describe(Fields& fields) override;

    Ref<Node> BodyArrow() const { return _bodyArrow; }
    void Clear() override;

    void SetArrowOwner(Ref<IArrowOwner> owner) { _owner = owner; }
    void RemoveArrowOwner() { _owner = nullptr; }
    // Compares identity, so without an owner this is false for every caller.
    bool CheckOwner(const IArrowOwner& owner) const { return _owner.Get() == &owner; }
    bool IsHasOwner() const { return _owner != nullptr; }
    void OnArrowOwnerEnter(const IArrowOwner& owner);
    void OnArrowOwnerExit(const IArrowOwner& owner);

protected:
    void SetVisible(bool visible) override;
    void PointAt(Vec3 aim) override;

private:
    Ref<Node> _bodyArrow;
    Ref<IArrowOwner> _owner;
    Inject<PlayerView> _player{this};
};

} // namespace sh
