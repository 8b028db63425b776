// The real game, on level 1 fully built and staffed.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "core/state/GameSystem.h"
#include "engine/render/Stage.h"
#include "engine/render/frame/Frame.h"
#include "engine/render/frame/View.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Session.h"
#include "playtest/bot/Bot.h"

namespace sh {
namespace {

constexpr double A_WHOLE_LEVEL = 4 * 3600;

void Finish(HeadlessPlatform& platform) {
    Log::PrintLevel = LogLevel::Error;
    Session session(platform);
    Bot bot(session);
    bot.StayOnThisLevel();
    if (!bot.PlayUntil(A_WHOLE_LEVEL, GoalNamed(session, "bought")))
        throw std::runtime_error("The bot did not finish the level");
    bot.Play(3600);
}

/// The store of a game in which the bot has bought every pad and every upgrade. Playing it takes most of a minute;
/// SH_BENCH_STATION=folder keeps it there for the next runs, which then only copy it into memory.
HeadlessPlatform& FinishedStation() {
    static HeadlessPlatform platform;
    if (platform.Store->Has("snapshot"))
        return platform;
    const char* folder = std::getenv("SH_BENCH_STATION");
    if (!folder) {
        Finish(platform);
        return platform;
    }
    HeadlessPlatform kept(folder);
    if (!kept.Store->Has("snapshot"))
        Finish(kept);
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (const std::string key = file.path().filename().string(); kept.Store->Has(key))
            platform.Store->Set(key, *kept.Store->Get(key));
    return platform;
}

/// A restart on that store, once the station has filled up again.
struct BusyStation {
    BusyStation() {
        Player.LeaveWorkToStaff();
        Player.Play(180);
    }

    Session Game{FinishedStation()};
    Bot Player{Game};
};

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kilobytes;
    return kilobytes / 1024;
}

void GameStep(benchmark::State& state) {
    BusyStation station;
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        station.Player.Act();
        state.SetIterationTime(times.emplace_back(MillisecondsOf([&] { station.Game.Step(); })) / 1000);
    }
    std::sort(times.begin(), times.end());
    state.counters["steps"] = benchmark::Counter(static_cast<double>(times.size()), benchmark::Counter::kIsRate);
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(GameStep)->Iterations(int64_t{60} * 600)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Everything that drawing the world and the interface costs the processor before the first GL call.
void GameFramePreparation(benchmark::State& state) {
    BusyStation station;
    const Stage& stage = station.Game.Get<Stage>();
    Frame frame;
    UiDrawList interface;
    for ([[maybe_unused]] auto iteration : state) {
        station.Player.Act();
        station.Game.Step();
        const auto prepare = [&] {
            frame.Build(stage, View(*stage.MainCamera()));
            station.Game.Get<UiSystem>().Paint(interface);
        };
        state.SetIterationTime(MillisecondsOf(prepare) / 1000);
    }
}
BENCHMARK(GameFramePreparation)->Iterations(int64_t{60} * 120)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From nothing into play. The loading sequence's fixed waits take no real time here.
void StartUp(benchmark::State& state) {
    HeadlessPlatform& platform = FinishedStation();
    for ([[maybe_unused]] auto iteration : state) {
        Session session(platform);
        session.WaitUntil(60, [&] { return !session.Get<GameSystem>().GamePaused(); });
    }
}
BENCHMARK(StartUp)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sh
