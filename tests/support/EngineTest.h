#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "shell/desktop/HeadlessPlatform.h"

namespace sh {

/// Fails the running test for every logged error that it did not take.
class ErrorWatch : public Object {
public:
    ErrorWatch();
    ~ErrorWatch() override;

    /// The errors logged since the last call, which are then no longer failures.
    std::vector<std::string> Take() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
};

/// A folder of its own, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

/// tests/fixtures/, or a folder in it.
std::string FixtureFolder(std::string_view name = "");

/// An engine without a game.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60;

    template <class T>
    T& Get() {
        return _engine.Get<T>();
    }

    /// Builds a scene object under the root from template notation.
    Node& Build(std::string_view json);
    void Step(int frames = 1);
    void Run(float seconds) { Step(RoundToInt(seconds / FRAME)); }

    ErrorWatch _errors;
    HeadlessPlatform _platform;
    Engine _engine{_platform.Get()};
};

} // namespace sh
