# The desktop's services without its window, for the desktop shell, the tools and the tests.
if(EMSCRIPTEN)
    return()
endif()

find_package(CURL REQUIRED)
add_library(headless STATIC
    src/shell/desktop/CommandLine.cpp
    src/shell/desktop/CurlHttpClient.cpp
    src/shell/desktop/FileAnalytics.cpp
    src/shell/desktop/FileStore.cpp
    src/shell/desktop/HeadlessPlatform.cpp)
target_include_directories(headless PUBLIC src)
target_link_libraries(headless PUBLIC sh_options sh_header_libraries CURL::libcurl)

add_library(offscreen STATIC src/shell/desktop/OffscreenContext.cpp)
target_include_directories(offscreen PUBLIC src)
target_link_libraries(offscreen PUBLIC sh_options EGL GLESv2 stb)
