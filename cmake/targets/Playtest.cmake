if(EMSCRIPTEN)
    return()
endif()

# The headless session and the bot, which the tests and the benchmark play with too.
sh_sources(player_sources tools/playtest)
list(FILTER player_sources EXCLUDE REGEX "/(main|Driver)\\.cpp$")
add_library(player OBJECT ${player_sources})
target_include_directories(player PUBLIC tools)
target_link_libraries(player PUBLIC game headless)
sh_precompile(player)

sh_program(playtest SOURCES tools/playtest/main.cpp tools/playtest/Driver.cpp
    FLOORS engine renderer game player offscreen)
add_dependencies(playtest baked)

find_package(benchmark REQUIRED)
sh_sources(bench_sources tools/bench)
sh_program(bench SOURCES ${bench_sources} FLOORS engine game player benchmark::benchmark_main)
add_dependencies(bench baked)
