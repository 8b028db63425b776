/*
 * Routes pointer events to pressable controls and fills the draw lists of a frame. A press goes
 * through HitTest, which tries the screen canvases before those in the world, and the control it
 * finds stays in _pressed until a release or until a scroll view takes over. Drags go to that
 * stored control, whatever is under the finger by then. IsCovered and PressableButtons ask the
 * same hit test, so they agree with what a real press would do. Screen canvases are painted back
 * to front and tested front to back.
 */
#include "engine/ui/UiSystem.h"

#include "engine/base/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"

namespace sh {

namespace {

/// How far a finger goes from a button in a scroll view before it is scrolling instead.
constexpr float SCROLL_THRESHOLD = 30;

/// Where to try pressing a button, as shares of its size.
const Vec2 PROBES[] = {{0.5f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}, {0.1f, 0.5f}, {0.9f, 0.5f}};

// The nearest canvas decides; a node with no canvas above it counts as being in the world.
bool IsOnScreen(const Node& node) {
    const Ref<Canvas> canvas = node.GetComponentInParent<Canvas>();
    return canvas && canvas->Mode() == CanvasMode::Screen;
}

// Joins the non-empty texts with single spaces: "Buy", "" and "50" give "Buy 50".
std::string LabelOf(const Node& node) {
    std::string label;
    for (const Ref<Text>& text : node.GetComponentsInChildren<Text>())
        if (const std::string plain = text->PlainText(); !plain.empty())
            label += label.empty() ? plain : " " + plain;
    return label;
}

} // namespace

// The pointer

void UiSystem::HandleInput() {
    // A control that stopped running since the last frame is let go without a point, so it gets no
    // click.
    if (_pressed && !_pressed->IsRunning())
        Release(std::nullopt);
    for (const PointerEvent& event : _input->PointerEvents()) {
        Guarded([&] {
            switch (event.Kind) {
            case PointerEvent::Phase::Down:
                return Press(event.Position);
            case PointerEvent::Phase::Move:
                return Drag(event.Position);
            case PointerEvent::Phase::Up:
                return Release(event.Position);
            case PointerEvent::Phase::Cancel:
                return Release(std::nullopt);
            }
        });
    }
}

void UiSystem::Press(Vec2 point) {
    // A new press first ends one that is still held, as a cancel and not as a click.
    Release(std::nullopt);
    const Hit hit = HitTest(point);
    _pressPoint = point;
    _pressed = hit.Control;
    _scrollBehind = hit.Target ? hit.Target->GetComponentInParent<ScrollView>() : nullptr;
    if (hit.Control)
        hit.Control->OnPress(ToLocal(*hit.Target, point).value_or(Vec2(0)));
    // The joystick lets the press through, so one touch can both start the stick and press
    // something in the world.
    if (const Camera* camera = _stage->MainCamera(); camera && hit.ReachesWorld()) {
        const Ray ray = camera->ScreenToRay(point);
        _physics->PressAt(ray.Origin, ray.Direction);
    }
}

void UiSystem::Drag(Vec2 point) {
    // When the view itself was pressed, both references are equal and there is nothing to hand
    // over. A press that was only stopped inside a view has no control, yet can still turn into a
    // scroll.
    if (_scrollBehind && _scrollBehind.Get() != _pressed.Get() &&
        glm::distance(point, _pressPoint) > SCROLL_THRESHOLD) {
        // Release clears _scrollBehind, so the view is kept in a local first. As the field then
        // stays null, the handover happens once per press.
        const Ref<ScrollView> view = _scrollBehind;
        Release(std::nullopt);
        _pressed = view;
        // The view is pressed where the finger first went down, so the distance already covered is
        // not lost. From (100, 100), a move to (100, 125) stays with the button; at (100, 135) the
        // view gets a press at the old point and, just below, a drag to the new one.
        view->OnPress(ToLocal(view->GetNode(), _pressPoint).value_or(Vec2(0)));
    }
    if (const std::optional<Vec2> local = _pressed ? ToLocal(_pressed->GetNode(), point) : std::nullopt)
        _pressed->OnDrag(*local);
}

// A window that opened over the control meanwhile takes the click away.
void UiSystem::Release(std::optional<Vec2> point) {
    _scrollBehind = nullptr;
    // _pressed is emptied before the call, so code run by OnRelease no longer finds this control
    // held.
    if (const Ref<Pressable> control = std::exchange(_pressed, nullptr))
        control->OnRelease(point && HitTest(*point).Control == control.Get());
}

// Finding what is under a point

bool UiSystem::Hit::ReachesWorld() const {
    // A target without a control stops the press, since the cast of a null pointer gives null.
    return !Target || dynamic_cast<const Joystick*>(Control);
}

bool UiSystem::IsCovered(Vec2 point) const {
    return !HitTest(point).ReachesWorld();
}

std::vector<Canvas*> UiSystem::CanvasesBackToFront(bool onScreen) const {
    auto canvases =
        Filter(Canvases.Members(), [=](Canvas* canvas) { return (canvas->Mode() == CanvasMode::Screen) == onScreen; });
    // The stable sort keeps canvases of equal order in their roster order, so painting and hit
    // testing agree on which is in front.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->Order() < b->Order(); });
    return canvases;
}

// The joystick covers the whole screen, so it gives way to the buttons in the world.
UiSystem::Hit UiSystem::HitTest(Vec2 point) const {
    const Hit onScreen = HitTestCanvases(point, true);
    if (!onScreen.ReachesWorld())
        return onScreen;
    // Reached when the screen gave nothing or only the joystick; that result still stands if no
    // world canvas is hit.
    const Hit inWorld = HitTestCanvases(point, false);
    return inWorld.Target ? inWorld : onScreen;
}

UiSystem::Hit UiSystem::HitTestCanvases(Vec2 point, bool onScreen) const {
    const std::vector<Canvas*> canvases = CanvasesBackToFront(onScreen);
    Hit hit;
    for (auto canvas = canvases.rbegin(); !hit.Target && canvas != canvases.rend(); ++canvas)
        hit = HitTestSubtree((*canvas)->GetNode(), point);
    return hit;
}

// Depth first, children before their parent and the last child first, so the node painted on top
// wins. A group that does not block presses removes its whole subtree from the search, and a
// scroll view does so for points outside its touch area.
UiSystem::Hit UiSystem::HitTestSubtree(Node& node, Vec2 point) const {
    const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>();
    const Ref<ScrollView> view = node.GetComponent<ScrollView>();
    if ((group && !group->BlocksPresses()) || (view && !Touches(node, view->TouchArea(), point)))
        return {};

    Hit hit;
    // A child with its own canvas is skipped here, because HitTestCanvases tests it separately in
    // its own order.
    for (int i = node.ChildCount() - 1; !hit.Target && i >= 0; --i)
        if (Node& child = node.Child(i); child.ActiveSelf() && !child.GetComponent<Canvas>())
            hit = HitTestSubtree(child, point);
    if (!hit.Target)
        hit = HitTestNode(node, point);
    // Only the control is dropped. The target stays, so a disabled group still keeps the press
    // from what lies behind it.
    if (group && !group->IsInteractable())
        hit.Control = nullptr;
    return hit;
}

UiSystem::Hit UiSystem::HitTestNode(Node& node, Vec2 point) const {
    // A running control that is not interactable still returns its node as the target, so it stops
    // the press. If the point misses the control, the node's graphic may still block with its own
    // rectangle.
    const Ref<Pressable> control = node.GetComponent<Pressable>();
    if (control && control->IsRunning() && Touches(node, control->TouchArea(), point))
        return {&node, control->IsInteractable() ? control.Get() : nullptr};

    const Ref<Graphic> graphic = node.GetComponent<Graphic>();
    const bool blocks = graphic && graphic->IsRunning() && graphic->BlocksPresses();
    return blocks && Touches(node, graphic->GetRectTransform().LocalRect(), point) ? Hit{&node} : Hit{};
}

bool UiSystem::Touches(const Node& node, Rect area, Vec2 point) const {
    const std::optional<Vec2> local = ToLocal(node, point);
    return local && area.Contains(*local);
}

/// None when the node has no size, or its plane is out of sight there.
std::optional<Vec2> UiSystem::ToLocal(const Node& node, Vec2 point) const {
    if (std::abs(node.WorldScale().x * node.WorldScale().y) < 1e-12f)
        return std::nullopt;
    if (IsOnScreen(node))
        return Vec2(node.InverseTransformPoint(Vec3(point, 0)));
    if (!_stage->MainCamera())
        return std::nullopt;

    // Meets the ray with the node's plane. For a plane 10 units ahead and square to the ray,
    // approach is 1 or -1 and the quotient is 10; behind the camera it is -10. A parallel ray has
    // approach 0 and is given distance 0, which avoids the division and also yields none.
    const Ray ray = _stage->MainCamera()->ScreenToRay(point);
    const float approach = glm::dot(ray.Direction, node.Forward());
    const float distance = approach != 0 ? glm::dot(node.Position() - ray.Origin, node.Forward()) / approach : 0;
    return distance > 0 ? std::optional(Vec2(node.InverseTransformPoint(ray.At(distance)))) : std::nullopt;
}

Vec2 UiSystem::ToScreen(const Node& node, Vec2 local) const {
    const Vec3 world = node.TransformPoint(Vec3(local, 0));
    return Vec2(IsOnScreen(node) || !_stage->MainCamera() ? world : _stage->MainCamera()->WorldToScreen(world));
}

std::vector<ButtonOnScreen> UiSystem::PressableButtons() const {
    std::vector<ButtonOnScreen> buttons;
    // Buttons are matched to their nearest canvas, so one under nested canvases is listed once.
    for (Canvas* canvas : Canvases.Members())
        for (const Ref<Button>& button : canvas->GetNode().GetComponentsInChildren<Button>())
            if (button->IsInteractable() && button->GetNode().GetComponentInParent<Canvas>().Get() == canvas)
                if (std::optional<ButtonOnScreen> located = Locate(*button))
                    buttons.push_back(std::move(*located));
    return buttons;
}

std::optional<ButtonOnScreen> UiSystem::Locate(Button& button) const {
    const Node& node = button.GetNode();
    const Rect bounds = BoundsOf(button.TouchArea(), [&](Vec2 corner) { return ToScreen(node, corner); });
    const Rect screen{Vec2(0), _screen->CanvasSize()};
    // Takes the first probe that lies on the screen and hits this very button. With bounds from
    // (100, 200) to (300, 260), the centre (200, 230) is tried first, then (200, 206). If every
    // probe is covered or off the screen, the button is left out.
    for (const Vec2& probe : PROBES) {
        const Vec2 point = glm::mix(bounds.Min, bounds.Max, probe);
        if (screen.Contains(point) && HitTest(point).Control == &button)
            return ButtonOnScreen{&button,
                                  node.Path(),
                                  LabelOf(node),
                                  _screen->CanvasToPixel(bounds.Center()),
                                  bounds.Size() * _screen->PixelsPerUnit(),
                                  _screen->CanvasToPixel(point)};
    }
    return std::nullopt;
}

// Drawing

void UiSystem::FaceCamera() {
    // Copies the camera's rotation instead of aiming at its position, so these canvases all lie
    // parallel to the view.
    if (const Camera* camera = _stage->MainCamera())
        for (Canvas* canvas : Canvases.Members())
            if (canvas->FacesCamera())
                canvas->GetNode().SetRotation(camera->GetNode().Rotation());
}

void UiSystem::Paint(UiDrawList& list) const {
    // The lists are appended to while painting, so the last frame's vertices must go first.
    for (std::vector<UiVertex>* layer : {&list.Floor, &list.World, &list.WorldOverlay, &list.Screen})
        layer->clear();
    list.CanvasSize = _screen->CanvasSize();

    UiPainter painter(list, Graphics.Members());
    painter.PaintWorld(GetScene().Root());
    for (Canvas* canvas : CanvasesBackToFront(true))
        painter.PaintScreen(*canvas);
}

} // namespace sh
