#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Container.h"
#include "engine/scene/Roster.h"

namespace sh {

class Button;
class Canvas;
class Graphic;
class Input;
class Node;
class Physics;
class Pressable;
class Screen;
class ScrollView;
class Stage;
struct UiDrawList;

/// A button that a finger could press right now.
struct ButtonOnScreen {
    Ref<Button> Target;
    std::string Path;
    /// The texts on it, without tags.
    std::string Label;
    /// In pixels from the top left.
    Vec2 Center;
    Vec2 Size;
    /// A pixel where a press reaches it: the centre, unless something covers that.
    Vec2 PressAt;
};

/// Hands the pointer to the interface, and the interface to the renderer.
class UiSystem : public Service {
public:
    Roster<Canvas> Canvases;
    Roster<Graphic> Graphics;

    void Construct() override;

    // Its parts of a frame: before the game's tick, and after the camera has moved.
    void HandleInput();
    void FaceCamera();

    std::vector<ButtonOnScreen> PressableButtons() const;
    /// Whether a press at this point of the canvas would reach neither the joystick nor the world.
    bool IsCovered(Vec2 point) const;

    void Paint(UiDrawList& list) const;

private:
    struct Hit {
        Node* Target = nullptr;
        /// Null when the press is only stopped.
        Pressable* Control = nullptr;
    };

    void CoverScreen();
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release(std::optional<Vec2> point);

    std::vector<Canvas*> CanvasesBackToFront() const;
    Hit HitTest(Vec2 point) const;
    Hit HitTest(Node& node, Vec2 point, bool inWorld) const;
    std::optional<Vec2> ToLocal(const Node& node, Vec2 point, bool inWorld) const;
    std::optional<ButtonOnScreen> Locate(Button& button) const;

    Ref<Pressable> _pressed;
    Ref<ScrollView> _scrollBehind;
    Vec2 _pressPoint{0};

    Inject<Input> _input{this};
    Inject<Screen> _screen{this};
    Inject<Stage> _stage{this};
    Inject<Physics> _physics{this};
};

} // namespace sh
