/*
 * Walks the player by holding the on-screen joystick with one simulated finger. SteerTo is meant
 * to be called once a frame: it plans a path when needed, drops the corners already passed, and
 * then either lifts the finger or lets Push drag it towards the next corner. _pressedAt is where
 * the stick was pressed and is empty while the finger is up. Walking is reckoned on the ground
 * plane, the finger in canvas units that become pixels on the way to Input.
 */
#include "playtest/Thumb.h"

#include "core/SceneData.h"
#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Session.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

// A path older than this is planned again even for an unchanged goal, from where the player then
// stands.
constexpr double REPLAN_SECONDS = 0.5;
constexpr float NEAR_ENOUGH = 0.05f;
/// In canvas units.
constexpr float STICK_TRAVEL = 80;

} // namespace

void Thumb::Tap(const ButtonOnScreen& button) {
    Lift();
    _session.Get<Input>().Press(button.PressAt);
    _session.Get<Input>().Release();
}

void Thumb::Lift() {
    // Clears the press and tests it in one go, so a second Lift does nothing.
    if (std::exchange(_pressedAt, std::nullopt))
        _session.Get<Input>().Release();
}

void Thumb::Avoid(std::vector<Footprint> places) {
    // The avoided places are built into the grid, so a changed list has to force a rebuild in the
    // next Plan.
    if (places != _avoided)
        _wallsVersion.reset();
    _avoided = std::move(places);
}

bool Thumb::SteerTo(Vec2 place) {
    const Node& player = _session.Get<PlayerView>().GetNode();
    const Vec2 here = Flat(player.Position());
    if (_corners.empty() || glm::distance(place, _goal) > NEAR_ENOUGH || _session.Now() > _plannedAt + REPLAN_SECONDS)
        Plan(here, place);

    // The stick has no half speed, so a corner within a stride cannot be hit more exactly.
    const float stride = glm::length(player.GetComponent<Body>()->Velocity()) * _session.Get<Time>().Delta();
    const auto isReached = [&](Vec2 corner) { return glm::distance(here, corner) <= std::max(NEAR_ENOUGH, stride); };
    // The last corner is kept, as the lines below read front() and back().
    while (_corners.size() > 1 && isReached(_corners.front()))
        _corners.erase(_corners.begin());
    // With the finger already up the end counts as reached within 0.15 instead of 0.05, so a small
    // drift does not start a new press.
    const bool arrived =
        isReached(_corners.front()) || (!_pressedAt && glm::distance(here, _corners.back()) < 3 * NEAR_ENOUGH);
    arrived ? Lift() : Push(Normalized(_corners.front() - here));
    return arrived;
}

void Thumb::Plan(Vec2 from, Vec2 to) {
    const Physics& physics = _session.Get<Physics>();
    // The exchange returns the version of the last build. An empty one equals no version, so the
    // first call rebuilds, as does the first after a change in Avoid.
    if (std::exchange(_wallsVersion, physics.WallsVersion()) != physics.WallsVersion()) {
        std::vector<Footprint> walls = physics.WallsThatStop(Blocks::Bodies);
        walls.insert(walls.end(), _avoided.begin(), _avoided.end());
        const float radius = _session.Get<PlayerView>().GetNode().GetComponent<Body>()->Radius();
        _ground = NavGrid(_session.Get<Navigation>().Grounds(), walls, radius + NEAR_ENOUGH);
    }
    _corners = _ground.FindPath(from, to);
    _goal = to;
    _plannedAt = _session.Now();
}

void Thumb::Push(Vec2 direction) {
    Input& input = _session.Get<Input>();
    const Screen& screen = _session.Get<Screen>();
    // A stick that the game took away, as it does during a camera move, has to be pressed afresh.
    const bool isNewPress = !_pressedAt || _session.Get<SceneData>().GetJoystick()->Direction() == Vec2(0);
    if (isNewPress) {
        _pressedAt = screen.CanvasSize() * Vec2(0.5f, 0.2f);
        // Lift empties _pressedAt again, so the next call makes a new attempt.
        if (_session.Get<UiSystem>().IsCovered(*_pressedAt))
            return Lift();
        input.Press(screen.CanvasToPixel(*_pressedAt));
    }
    const float viewTurn = _session.Get<GameBalanceConfigs>().DefaultBalance().YRotation;
    // Turns the ground direction back by the view's rotation, as the stick is read relative to the
    // view.
    const Vec2 onScreen = Flat(Euler(0, -viewTurn, 0) * Unflat(direction));
    // A new press needs its drag at once, while a held finger moves only for more than one unit.
    if (const Vec2 finger = *_pressedAt + onScreen * STICK_TRAVEL;
        isNewPress || glm::distance(finger, input.PointerPosition()) > 1)
        input.Drag(screen.CanvasToPixel(finger));
}

} // namespace sh
