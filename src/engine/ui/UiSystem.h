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

        bool ReachesWorld() const;
    };

    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release(std::optional<Vec2> point);

    std::vector<Canvas*> CanvasesBackToFront(bool onScreen) const;
    Hit HitTest(Vec2 point) const;
    Hit HitTestCanvases(Vec2 point, bool onScreen) const;
    Hit HitTestSubtree(Node& node, Vec2 point) const;
    Hit HitTestNode(Node& node, Vec2 point) const;
    bool Touches(const Node& node, Rect area, Vec2 point) const;
    std::optional<Vec2> ToLocal(const Node& node, Vec2 point) const;
    Vec2 ToScreen(const Node& node, Vec2 local) const;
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
