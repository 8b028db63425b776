if(NOT EMSCRIPTEN)
    sh_program(station-house SOURCES src/shell/desktop/main.cpp src/shell/desktop/DesktopWindow.cpp
        FLOORS engine renderer game headless SDL2)
    add_dependencies(station-house baked)
    return()
endif()

# The page is the static files in site/. Its atlases are those that the desktop build baked.
set(web ${PROJECT_SOURCE_DIR}/src/shell/web)
set(site ${PROJECT_BINARY_DIR}/site)
set(baked ${PROJECT_SOURCE_DIR}/build/baked)
file(GLOB_RECURSE packed_files CONFIGURE_DEPENDS assets/* ${baked}/*)

sh_sources(web_sources src/shell/web)
sh_program(station-house SOURCES ${web_sources} FLOORS engine renderer game)
set_target_properties(station-house PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site}
    LINK_DEPENDS "${web}/bridge.js;${packed_files}")
target_link_options(station-house PRIVATE --no-entry -sENVIRONMENT=web -sMODULARIZE -sEXPORT_NAME=createStationHouse
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
    -sEXPORTED_RUNTIME_METHODS=ccall -sEXPORTED_FUNCTIONS=_malloc,_free "SHELL:--js-library ${web}/bridge.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets" "SHELL:--preload-file ${baked}@/baked")

foreach(file index.html shell.js)
    configure_file(${web}/page/${file} ${site}/${file} COPYONLY)
endforeach()
