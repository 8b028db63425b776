if(EMSCRIPTEN)
    return()
endif()

find_package(GTest REQUIRED)
include(GoogleTest)

# Under the sanitizers whole games take too long, and the GL driver reports leaks of its own.
set(test_filter *)
if(SH_SANITIZE)
    set(test_filter -LongPlay*:RendererTest*:*DrawBudgetTest*)
endif()

function(sh_tests name)
    sh_program(${name} ${ARGN})
    target_include_directories(${name} PRIVATE tests tools)
    target_link_libraries(${name} PRIVATE headless GTest::gtest_main GTest::gmock)
    sh_precompile(${name} <gtest/gtest.h> <gmock/gmock.h>)
    add_dependencies(${name} baked)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER ${test_filter})
endfunction()

sh_sources(engine_test_sources tests/engine tests/shell)
sh_sources(game_test_sources tests)
list(REMOVE_ITEM game_test_sources ${engine_test_sources})

sh_tests(engine_tests SOURCES ${engine_test_sources} tests/support/EngineTest.cpp tests/support/LoopbackServer.cpp
    FLOORS engine renderer offscreen)
sh_tests(game_tests SOURCES ${game_test_sources} FLOORS engine renderer game player offscreen)

if(NOT SH_SANITIZE)
    add_test(NAME Desktop COMMAND xvfb-run -a node ${PROJECT_SOURCE_DIR}/tests/end-to-end/desktop.js)
    add_test(NAME Browser COMMAND node ${PROJECT_SOURCE_DIR}/tests/end-to-end/browser.js)
    add_test(NAME Playtest COMMAND node ${PROJECT_SOURCE_DIR}/tests/end-to-end/playtest.js)
    add_test(NAME Playthrough COMMAND node ${PROJECT_SOURCE_DIR}/tests/end-to-end/playthrough.js)
    set_tests_properties(Desktop Browser Playthrough PROPERTIES PROCESSORS 3)
endif()
