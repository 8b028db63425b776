# The font and icon atlases, in baked/. The browser build takes those of the desktop build.
if(EMSCRIPTEN)
    return()
endif()

find_package(Freetype REQUIRED)
find_package(ZLIB REQUIRED)
set(font_folders /usr/share/fonts/opentype/mplus /usr/share/fonts/truetype/wqy /usr/share/fonts/truetype/noto)
find_file(SH_LATIN_FONT Mplus1-Black.otf PATHS ${font_folders} REQUIRED)
find_file(SH_CHINESE_FONT wqy-microhei.ttc PATHS ${font_folders} REQUIRED)
find_file(SH_EMOJI_FONT NotoColorEmoji.ttf PATHS ${font_folders} REQUIRED)

sh_sources(bake_sources tools/bake)
sh_program(bake SOURCES ${bake_sources} FLOORS engine Freetype::Freetype ZLIB::ZLIB)
target_include_directories(bake PRIVATE tools)
target_compile_options(bake PRIVATE -O2)
target_compile_definitions(bake PRIVATE SH_LATIN_FONT="${SH_LATIN_FONT}" SH_CHINESE_FONT="${SH_CHINESE_FONT}"
    SH_EMOJI_FONT="${SH_EMOJI_FONT}")

add_custom_target(baked ALL COMMAND bake ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/baked COMMENT "Baking the atlases")
