#pragma once

#include "core/guidance/GuidanceArrow.h"

namespace sh {

/// Hovers over the place where the player should go.
class TargetArrow : public GuidanceArrow {
public:
    /// A zero offset stands for that of the target's tutorial marker, if it has one.
    void Show(Node& target, Vec3 offset) override;

protected:
    void SetVisible(bool visible) override { SetActive(visible); }
    void PointAt(Vec3 aim) override { GetNode().SetPosition(aim); }
};

} // namespace sh
