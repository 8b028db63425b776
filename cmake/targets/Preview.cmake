if(EMSCRIPTEN)
    return()
endif()

sh_sources(preview_sources tools/preview)
sh_program(preview SOURCES ${preview_sources} FLOORS engine renderer headless offscreen)
target_include_directories(preview PRIVATE tools)
add_dependencies(preview baked)
