#pragma once

#include "core/BaseView.h"
#include "engine/scene/Pool.h"

namespace sh {

/// A pooled widget on the world's canvas.
class WorldWidget : public BaseView {
public:
    void SetPosition(Vec3 position) { GetNode().SetPosition(position); }

    /// Also squares it with the canvas.
    void UpdatePosition(Vec3 position) {
        SetPosition(position);
        GetNode().SetLocalRotation(NO_ROTATION);
    }
};

} // namespace sh
