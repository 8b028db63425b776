# The only floor that sees GL.
sh_sources(renderer_sources src/engine/render/gl)
add_library(renderer OBJECT ${renderer_sources})
target_link_libraries(renderer PUBLIC engine)
if(NOT EMSCRIPTEN)
    target_link_libraries(renderer PUBLIC GLESv2)
endif()
sh_precompile(renderer)
