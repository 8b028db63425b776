#pragma once

#include "engine/scene/Component.h"

namespace sh {

class Screen;
class UiSystem;

enum class CanvasMode {
    /// Covers the screen. Positions under it are canvas units from the bottom left.
    Screen,
    /// In the world, hidden by whatever is in front of it.
    World,
    /// In the world, but drawn over it.
    WorldOverlay,
};

/// The root of a piece of interface, drawn in hierarchy order.
class Canvas : public Component {
public:
    void Describe(Fields& fields) override;

    CanvasMode Mode() const { return _mode; }
    /// Among screen canvases, a higher one is drawn later and pressed first.
    int Order() const { return _order; }
    bool FacesCamera() const { return _faceCamera; }

protected:
    void Construct() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CoverScreen();

    CanvasMode _mode = CanvasMode::Screen;
    int _order = 0;
    bool _faceCamera = false;
    Inject<Screen> _screen{this};
    Inject<UiSystem> _ui{this};
};

} // namespace sh
