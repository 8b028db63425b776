#pragma once

#include "core/enums/GamePlayElement.h"
#include "engine/scene/Component.h"

namespace sh {

class WindowsSystem;

/// A piece of the HUD that other code finds by its kind, such as the counter that icons fly to.
class BaseGamePlayElement : public Component {
public:
    Ref<WindowsSystem> Windows;

    void Describe(Fields& fields) override;

    GamePlayElement Type() const { return _type; }

    virtual void Init(WindowsSystem& windows);
    /// Back to where it was at Init.
    virtual void RestorePosition();

private:
    GamePlayElement _type = GamePlayElement::None;
    Ref<Node> _parent;
    Vec2 _defaultPos{0};
};

} // namespace sh
