if(EMSCRIPTEN)
    return()
endif()

sh_sources(preview_sources tools/preview)
sh_program(preview SOURCES ${preview_sources} FLOORS engine renderer headless offscreen)
target_include_directories(preview PRIVATE tools)
cmake_language(DEFER CALL cmake_language EVAL CODE "if(TARGET baked)\n add_dependencies(preview baked)\n endif()")
