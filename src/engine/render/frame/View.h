#pragma once

#include <array>

#include "engine/render/Bounds.h"

namespace sh {

class Camera;

/// What one camera sees in one frame, and the two further views that shade it.
class View {
public:
    static constexpr int SHADOW_MAP_SIZE = 1024;
    static constexpr int CONTACT_MAP_SIZE = 256;
    /// Things higher than this no longer darken the floor beneath them.
    static constexpr float CONTACT_HEIGHT = 0.45f;
    /// From the left and a little behind the camera, so that the faces it sees are lit and shadows lie in view.
    static inline const Vec3 TO_SUN = glm::normalize(Vec3(-0.52f, 1, -0.36f));

    explicit View(const Camera& camera);

    Vec3 Eye;
    Quat Rotation;
    Color Background;
    /// Distant things fade into the background between these distances.
    Vec2 Haze;
    Mat4 ViewProjection;
    Mat4 SunProjection;
    /// Looks up through the floor.
    Mat4 ContactProjection;

    bool Sees(const Bounds& bounds) const;
    bool SeesShadowOf(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
    Bounds _shaded;
};

} // namespace sh
