#pragma once

#include "engine/scene/Component.h"

namespace sh {

class Navigation;

/// A rectangle of floor, centred on its node and square to the world. Agents walk on all the running ones together,
/// except where a wall stands. Without any, they walk straight.
class NavGround : public Component {
public:
    void Describe(Fields& fields) override;
    Rect Area() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _size{1};
    Inject<Navigation> _navigation{this};
};

} // namespace sh
