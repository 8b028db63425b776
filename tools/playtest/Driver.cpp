/*
 * Turns one line of text at a time into an action on a running game and answers with JSON. Run
 * takes the first word and hands the rest of the stream to Dispatch, whose branches read their own
 * arguments from it; a bad argument becomes an exception, which Run turns into an error answer.
 * Waiting, walking, playing and input commands step the session themselves, so game time moves on
 * inside the command that asked for it. Pointer events are gathered on each application tick,
 * whichever command caused it.
 */
#include "playtest/Driver.h"

#include <sstream>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Time.h"
#include "playtest/Session.h"
#include "playtest/StateReport.h"
#include "playtest/bot/Goals.h"
#include "shell/desktop/OffscreenContext.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

// Once this many are held, later events are dropped and the earliest stay.
constexpr size_t MAX_GESTURES = 10000;
constexpr double WALK_SECONDS = 60;
constexpr float WALK_TOLERANCE = 0.25f;

// Throws when the stream is at its end or the next word does not parse: "wait abc" fails with
// "expected seconds". Words left over after the last argument are not looked at.
template <class T>
T Next(std::istream& arguments, std::string_view what) {
    T value{};
    if (!(arguments >> value))
        throw std::invalid_argument(fmt::format("expected {}", what));
    return value;
}

Vec2 NextPair(std::istream& arguments) {
    const auto first = Next<float>(arguments, "two numbers");
    return {first, Next<float>(arguments, "two numbers")};
}

} // namespace

Driver::Driver(Session& session) : _session(session) {
    _session.Get<Application>().OnTick.Add(this, &Driver::RecordGestures);
}

// Defined here because deleting through the unique_ptrs needs the full OffscreenContext and
// Renderer, which the header only declares.
Driver::~Driver() = default;

Json Driver::Run(const std::string& line) {
    std::istringstream words(line);
    try {
        Json answer = Dispatch(Next<std::string>(words, "a command"), words);
        // Put at the front so that "ok" comes first: {"seconds": 12} goes out as {"ok": true,
        // "seconds": 12}.
        answer.EditMembers().insert(answer.EditMembers().begin(), {"ok", true});
        return answer;
    } catch (const std::exception& error) {
        // Nothing is rolled back: a walk that fails has already moved the player and used up game
        // time.
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

Json Driver::Dispatch(std::string_view command, std::istream& arguments) {
    if (command == "state")
        return ReportState(_session);
    if (command == "gestures")
        return Gestures();
    if (command == "pacing")
        return _pacing.Report();
    if (command == "shot")
        return Shoot(Next<std::string>(arguments, "a file name"));
    if (command == "play")
        return Play(arguments);

    if (command == "wait") {
        _session.Wait(Next<double>(arguments, "seconds"));
    } else if (command == "walk") {
        Walk(NextPair(arguments));
    } else if (command == "key") {
        _session.Get<Input>().PressKey(Next<std::string>(arguments, "a key"));
        _session.Step();
    } else if (command == "quit") {
        _session.Get<Application>().Quit();
        _hasQuit = true;
    } else {
        // Any word not known so far lands here, and MovePointer rejects what it does not know
        // either.
        MovePointer(command, arguments);
    }
    return Json::Object();
}

// A tap takes both the press and the release branch before the one step, so both fall into the
// same frame. An unknown word throws before that step and costs no game time.
void Driver::MovePointer(std::string_view command, std::istream& arguments) {
    Input& input = _session.Get<Input>();
    if (command == "press" || command == "tap")
        input.Press(NextPair(arguments));
    else if (command == "drag")
        input.Drag(NextPair(arguments));
    else if (command != "release")
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", command));
    if (command == "release" || command == "tap")
        input.Release();
    _session.Step();
}

void Driver::Walk(Vec2 place) {
    // The result is ignored because SteerTo also answers true when it got as near as it could; the
    // distance check below decides.
    _session.WaitUntil(WALK_SECONDS, [&] { return _thumb.SteerTo(place); });
    _thumb.Lift();
    _session.Step();
    if (const Vec2 here = Flat(_session.Get<PlayerView>().Position()); glm::distance(here, place) > WALK_TOLERANCE)
        throw std::runtime_error(fmt::format("got no nearer than {:.2f} {:.2f}", here.x, here.y));
}

Json Driver::Play(std::istream& arguments) {
    const auto seconds = Next<double>(arguments, "seconds");
    std::string until, goal;
    // "play 30" leaves both strings empty and plays on without a goal. "play 30 until" and "play
    // 30 foo" are errors.
    if (arguments >> until && (until != "until" || !(arguments >> goal)))
        throw std::invalid_argument("expected \"until GOAL\"");

    const double start = _session.Now();
    if (goal.empty())
        _bot.Play(seconds);
    else if (!_bot.PlayUntil(seconds, GoalNamed(_session, goal)))
        throw std::runtime_error(fmt::format("{} was not reached; the last errand was {}", goal, _bot.LastErrand()));
    // The time really played in whole seconds, which is less than asked for when the goal came
    // early.
    return Json::Object({{"seconds", RoundToInt(_session.Now() - start)}});
}

void Driver::RecordGestures() {
    const auto frame = static_cast<int>(_session.Get<Time>().Frame() - 1);
    for (const PointerEvent& event : _session.Get<Input>().PointerEvents())
        if (_gestures.size() < MAX_GESTURES)
            _gestures.push_back({frame, event});
}

Json Driver::Gestures() const {
    Json list = Json::Array();
    for (const auto& [frame, event] : _gestures) {
        // Events are kept in canvas units and converted only here, to the pixels that press and
        // drag take.
        const Vec2 pixel = _session.Get<Screen>().CanvasToPixel(event.Position);
        list.Append(Json::Object({{"frame", frame}, {"phase", NameOf(event.Kind)}, {"x", pixel.x}, {"y", pixel.y}}));
    }
    return Json::Object({{"frames", static_cast<int>(_session.Get<Time>().Frame())}, {"gestures", list}});
}

Json Driver::Shoot(const std::string& path) {
    // The first shot creates the context at the window size of that moment, and later shots reuse
    // it. The context comes before the renderer, as OpenGL calls need a current one.
    if (!_renderer) {
        const glm::ivec2 size = _session.Get<Screen>().WindowSize();
        _context = std::make_unique<OffscreenContext>(size.x, size.y);
        _renderer = std::make_unique<Renderer>(_session.GetEngine());
    }
    const DrawStats stats = _renderer->Draw();
    _context->SavePng(path);
    return Json::Object({{"drawCalls", stats.DrawCalls}, {"triangles", stats.Triangles}});
}

} // namespace sh
