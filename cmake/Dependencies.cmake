add_library(sh_header_libraries INTERFACE)

if(EMSCRIPTEN)
    # The browser's compiler must not see the system's C headers, so these get a folder of their own.
    set(header_folder ${PROJECT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${header_folder})
    foreach(library glm nlohmann fmt stb)
        file(CREATE_LINK /usr/include/${library} ${header_folder}/${library} SYMBOLIC)
    endforeach()
    target_include_directories(sh_header_libraries SYSTEM INTERFACE ${header_folder})
else()
    find_package(fmt REQUIRED)
    target_link_libraries(sh_header_libraries INTERFACE fmt::fmt)
endif()
