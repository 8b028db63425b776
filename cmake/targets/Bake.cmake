if(EMSCRIPTEN)
    return()
endif()

add_custom_target(baked ALL)
