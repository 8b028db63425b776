/*
 * Runs the whole game frame by frame and plays it through its pointer and keys. Assets, balance
 * edits and options are kept in the fixture and applied again at each Launch, which first destroys
 * the running game and engine. The platform outlives them, so its store and clock carry over a
 * restart. The input helpers step a frame after each event, so the game handles one before the
 * next arrives.
 */
#include "support/GameTest.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/params/GameParamFactory.h"
#include "core/save/SaveSystem.h"
#include "core/state/GameSystem.h"
#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "services/ads/HouseAd.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

const Vec2 THUMB{270, 760};
constexpr float STICK_REACH = 120;
constexpr float ARRIVAL_DISTANCE = 0.06f;
constexpr float BUTTON_PRESS_TIME = 0.25f;

// Matches whole names in order, with gaps allowed: "RewardWindow/Get" fits
// "Canvas/RewardWindow/Body/Get", but "Get/RewardWindow" does not. Each search goes on behind the
// last match.
bool PathHas(const std::string& path, std::string_view wanted) {
    const std::vector<std::string> names = SplitText(path, '/');
    auto next = names.begin();
    for (const std::string& name : SplitText(wanted, '/')) {
        next = std::find(next, names.end(), name);
        if (next++ == names.end())
            return false;
    }
    return true;
}

} // namespace

GameTest::~GameTest() {
    Kill();
}

void GameTest::PutAsset(std::string name, std::string_view json) {
    // Parsed before the move below, because Parse still needs the name.
    Json parsed = Json::Parse(json, name);
    _assets.emplace_back(std::move(name), std::move(parsed));
}

void GameTest::UseLevel(std::string_view name) {
    PutAsset("config/prefabs", Json::Array({"prefabs", name}).Dump());
}

void GameTest::HoldTasks() {
    EditBalance([](BalanceConfig& balance) {
        for (TaskConfig& task : balance.Tasks) {
            task.TaskType = GameEvents::SendSWATCar;
            task.ActionCount = 1000;
        }
    });
}

void GameTest::StoreFlags(std::vector<GameFlag> flags) {
    flags.insert(flags.begin(), GameFlag::TutorialSaveStep1);
    const Snapshot snapshot{GameData(), PointsData(), FlagData{flags}};
    // The whole save lies under one key, so a second call replaces the flags of the first instead
    // of adding to them.
    Store().Set(SaveSystem::KEY, SnapshotSaveData{.Snapshots = {snapshot}}.ToText());
}

void GameTest::Kill() {
    // The game was built on the engine, so it has to go first.
    _game.reset();
    _engine.reset();
}

void GameTest::Quit() {
    Get<Application>().Quit();
    Kill();
}

void GameTest::Launch() {
    Kill();
    Platform platform = _platform.Get();
    platform.AssetFolders.push_back(FixtureFolder());
    _engine.emplace(platform);
    // Assets are put in the order they were added, so when a test picks another level than its
    // fixture did, the test's choice is put last.
    for (const auto& [name, json] : _assets)
        Get<Assets>().Put(name, json);
    _game.emplace(*_engine, _options);
    // Edits run in the order they were added and before the first step, so a later edit can
    // overwrite or build on an earlier one.
    for (const auto& edit : _balanceEdits)
        edit(Balance());
}

void GameTest::Start() {
    Launch();
    FinishLoading();
}

void GameTest::FinishLoading() {
    if (!RunUntil([this] { return !Get<GameSystem>().GamePaused(); }))
        throw std::runtime_error("Loading did not end");
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _platform.Clock.Advance(FRAME);
        _engine->Step(FRAME);
    }
}

bool GameTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each step and once more on return, so it may be called twice
    // in the same frame. The default of 30 seconds allows 1800 steps; a condition that already
    // holds takes none.
    for (int frames = RoundToInt(seconds / FRAME); frames > 0 && !condition(); --frames)
        Step();
    return condition();
}

void GameTest::Press(Vec2 pixel) {
    Get<Input>().Press(pixel);
    Step();
}

void GameTest::Drag(Vec2 pixel) {
    Get<Input>().Drag(pixel);
    Step();
}

void GameTest::Release() {
    Get<Input>().Release();
    Step();
}

void GameTest::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

std::optional<Vec2> GameTest::FindButton(std::string_view path) {
    for (const ButtonOnScreen& button : Get<UiSystem>().PressableButtons())
        if (PathHas(button.Path, path))
            return button.PressAt;
    return std::nullopt;
}

void GameTest::TapButton(std::string_view path) {
    const std::optional<Vec2> pixel = FindButton(path);
    if (!pixel)
        throw std::runtime_error(fmt::format("No button {} can be pressed", path));
    Tap(*pixel);
    Run(BUTTON_PRESS_TIME);
}

void GameTest::PressKey(std::string key) {
    Get<Input>().PressKey(std::move(key));
    Step();
}

bool GameTest::WalkTo(Vec3 place, float seconds) {
    const auto steer = [&] {
        const Vec2 way = Flat(place - Get<PlayerView>().Position());
        // The condition itself steers, so the stick is aimed anew each frame. Pixels grow
        // downwards, hence the minus: a place straight along positive y drags the thumb from (270,
        // 760) to (270, 640).
        Get<Input>().Drag(THUMB + Normalized(Vec2(way.x, -way.y)) * STICK_REACH);
        return glm::length(way) < ARRIVAL_DISTANCE;
    };
    Press(THUMB);
    const bool arrived = RunUntil(steer, seconds);
    Release();
    return arrived;
}

void GameTest::PlacePlayer(Vec3 place) {
    Get<PlayerView>().GetNode().SetPosition(place);
    Step();
}

void GameTest::WatchAd() {
    const HouseAd& ad = Find<HouseAd>();
    RunUntil([&] { return ad.SecondsLeft() == 0; });
    CloseAd();
}

void GameTest::SetPrice(BalanceConfig& balance, PointType type, float soft) {
    for (BasePointConfig& row : balance.Points)
        if (row.Type == type)
            row.Prices = {{1, {{GameParamType::Soft, soft}}}};
}

BalanceConfig& GameTest::Balance() {
    return Get<GameBalanceConfigs>().DefaultBalance();
}

float GameTest::Param(GameParamType type) {
    return Get<GameParamFactory>().GetParamValue<GameSystem>(type);
}

std::vector<std::string> GameTest::AnalyticsOf(std::string_view event) {
    std::vector<std::string> found;
    // The cast throws if the platform's analytics do not keep their lines in memory.
    for (const std::string& line : dynamic_cast<MemoryAnalytics&>(*_platform.Analytics).Lines)
        if (const Json json = Json::Parse(line); json["event"].AsString() == event)
            found.push_back(json["params"].Dump());
    return found;
}

} // namespace sh
