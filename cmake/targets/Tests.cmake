if(EMSCRIPTEN)
    return()
endif()

find_package(GTest REQUIRED)

function(sh_tests name)
    sh_program(${name} ${ARGN})
    target_include_directories(${name} PRIVATE tests tools)
    target_link_libraries(${name} PRIVATE headless GTest::gtest_main GTest::gmock)
    sh_precompile(${name} <gtest/gtest.h> <gmock/gmock.h>)
    if(TARGET baked)
        add_dependencies(${name} baked)
    endif()
endfunction()

sh_sources(engine_test_sources tests/engine tests/shell)
sh_sources(game_test_sources tests)
list(REMOVE_ITEM game_test_sources ${engine_test_sources})

sh_tests(engine_tests SOURCES ${engine_test_sources} tests/support/EngineTest.cpp tests/support/LoopbackServer.cpp
    FLOORS engine)
sh_tests(game_tests SOURCES ${game_test_sources} FLOORS engine game)
