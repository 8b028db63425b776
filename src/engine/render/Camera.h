#pragma once

#include "engine/scene/Component.h"

namespace sh {

class Screen;
class Stage;

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction = FORWARD;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

/// Looks along its node's forward axis. The world is drawn through the camera that was enabled last.
class Camera : public Component {
public:
    void Describe(Fields& fields) override;

    /// Degrees from the bottom of the reference canvas to its top. A taller screen sees more, and never less across.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    Color Background() const { return _background; }

    /// In canvas units from the bottom left. Z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 world) const;
    Ray ScreenToRay(Vec2 screen) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view, one unit ahead.
    Vec2 HalfExtent() const;

    float _fieldOfView = 60;
    float _near = 0.2f;
    float _far = 60;
    Color _background{0.66f, 0.86f, 0.98f};
    Inject<Screen> _screen{this};
    Inject<Stage> _stage{this};
};

} // namespace sh
