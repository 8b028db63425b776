#pragma once

#include <optional>

#include "core/Game.h"
#include "core/enums/GameFlag.h"
#include "core/enums/GameParamType.h"
#include "core/enums/PointType.h"
#include "support/EngineTest.h"

namespace sh {

struct BalanceConfig;

/// The real game, without a window, on a store in memory and a clock that moves with the frames.
class GameTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    ~GameTest() override;

    // Before a start. They hold for restarts too.
    /// "SkipTutorial=true"
    void Set(std::string_view setting) { _options.Settings.emplace_back(setting); }
    /// Adds an asset, or hides the game's own.
    void PutAsset(std::string name, std::string_view json);
    /// Plays this template as level 1. Templates in tests/fixtures/ are found like assets: "test_levels/bare".
    void UseLevel(std::string_view name);
    void EditBalance(std::function<void(BalanceConfig&)> edit) { _balanceEdits.push_back(std::move(edit)); }
    /// Gives that kind of point one price, `soft` at level 1. A point with a localConfig keeps its own.
    static void SetPrice(BalanceConfig& balance, PointType type, float soft);
    /// No task completes. On a level without their pads, those for buying would at once, and pay.
    void HoldTasks();
    /// Stores a save of level 1 that has only these flags, after TutorialSaveStep1.
    void StoreFlags(std::vector<GameFlag> flags);

    /// Sets the game up and begins loading. A game that was running is killed, with no last save.
    void Launch();
    /// Launches, and steps until the game is in play.
    void Start();
    /// A kill and a start, on the same store.
    void Restart() { Start(); }
    void Quit();
    /// Steps through a loading sequence; throws when it does not end.
    void FinishLoading();

    void Step(int frames = 1);
    void Run(float seconds) { Step(RoundToInt(seconds / FRAME)); }
    /// Whether the condition came to hold in that time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    // The pointer, in pixels from the top left of a 540 x 960 screen.
    void Press(Vec2 pixel);
    void Drag(Vec2 pixel);
    void Release();
    void Tap(Vec2 pixel);
    /// The pixel of the first pressable button whose path has all the slash-separated names of `path`, in order.
    std::optional<Vec2> FindButton(std::string_view path);
    /// Taps it and waits for its press animation; throws when there is none.
    void TapButton(std::string_view path);
    void PressKey(std::string key);
    /// Steers the joystick straight at a place, and lets go. False when the player did not get there.
    bool WalkTo(Vec3 place, float seconds = 20);
    /// Puts the player there, without a walk.
    void PlacePlayer(Vec3 place);
    /// Sits through the ad on the screen, and closes it.
    void WatchAd();
    void CloseAd() { TapButton("Ads/Close"); }

    template <class T>
    T& Get() {
        return _engine->Get<T>();
    }

    /// The first T of the scene, active or not. Throws when there is none.
    template <class T>
    T& Find() {
        return *Root().GetComponentInChildren<T>(Inactive::Include);
    }

    Node& Root() { return _engine->Root(); }
    Engine& GetEngine() { return *_engine; }
    BalanceConfig& Balance();
    /// One of GameSystem's values.
    float Param(GameParamType type);
    int Soft() { return static_cast<int>(Param(GameParamType::Soft)); }
    IKeyValueStore& Store() { return *_platform.Store; }
    /// The analytics lines of that event so far, as the text of their parameters.
    std::vector<std::string> AnalyticsOf(std::string_view event);

    ErrorWatch _errors;
    HeadlessPlatform _platform;
    GameOptions _options{.Seed = 1};

private:
    void Kill();

    std::vector<std::pair<std::string, Json>> _assets;
    std::vector<std::function<void(BalanceConfig&)>> _balanceEdits;
    std::optional<Engine> _engine;
    std::optional<Game> _game;
};

} // namespace sh
