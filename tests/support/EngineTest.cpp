/*
 * Lets a test drive an engine by hand: its clock moves only while the test steps, and logged
 * errors are gathered until the fixture is torn down.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/Templates.h"

namespace sh {

ErrorWatch::ErrorWatch() {
    Log::PrintLevel = std::getenv("VERBOSE") ? LogLevel::Debug : LogLevel::Error;
    Log::OnMessage.Add(this, [this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            _errors.emplace_back(message);
    });
}

ErrorWatch::~ErrorWatch() {
    // Both fixtures declare the watch before the engine, so it is destroyed later and errors from
    // the shutdown count too.
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Unexpected errors were logged";
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "station-house-XXXXXX") {
    // mkdtemp turns the six X's into a unique name in place, so _path names the real folder
    // afterwards.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Could not make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string FixtureFolder(std::string_view name) {
    return std::filesystem::path(DefaultAssetFolders().front()).parent_path() / "tests/fixtures" / name;
}

Node& EngineTest::Build(std::string_view json) {
    return Get<Templates>().Build(Json::Parse(json, "test"), _engine.Root());
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _platform.Clock.Advance(FRAME);
        _engine.Step(FRAME);
    }
}

} // namespace sh
