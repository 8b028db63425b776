// Any bytes at all as the stored game: read, and handed to a running game as a level's restart would.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/save/SaveSystem.h"
#include "core/save/Snapshot.h"
#include "playtest/Session.h"

namespace sh {
namespace {

struct Running {
    HeadlessPlatform Platform;
    std::unique_ptr<Session> Played;

    Running() {
        Log::PrintLevel = LogLevel::Error;
        Played = std::make_unique<Session>(Platform, SessionOptions{.Game = {.Seed = 1, .AdsAvailable = false}});
        Played->Wait(10);
        Log::PrintLevel = static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1);
    }
};

void Read(std::string_view text) {
    static Running game;
    try {
        SnapshotSaveData::FromText(text);
    } catch (const std::exception&) {
        return;
    }
    game.Platform.Store->Set(SaveSystem::KEY, text);
    auto& saves = game.Played->Get<SaveSystem>();
    saves.Load();
    saves.LoadPointsData();
    saves.LoadTasksData();
    game.Played->Wait(0.1);
}

} // namespace
} // namespace sh

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sh::Read({reinterpret_cast<const char*>(data), size});
    return 0;
}
