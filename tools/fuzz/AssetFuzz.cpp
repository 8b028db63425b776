// Any bytes at all as a template file: parsed, expanded and checked as the start checks every level.
#include <cstddef>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "shell/desktop/HeadlessPlatform.h"

namespace sh {
namespace {

void Load(std::string_view text) {
    static HeadlessPlatform platform;
    static Engine& engine = []() -> Engine& {
        Log::PrintLevel = static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1);
        return *new Engine(platform.Get());
    }();
    try {
        engine.Get<Assets>().Put("templates/fuzzed", Json::Parse(text, "fuzzed.json"));
        engine.Services().Make<Templates>()->Check("templates/fuzzed");
    } catch (const DataError&) {
    }
}

} // namespace
} // namespace sh

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sh::Load({reinterpret_cast<const char*>(data), size});
    return 0;
}
