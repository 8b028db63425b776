# Fuzz targets, in the fuzz preset only and built only when named (docs/playtest.md, "Trials").
if(NOT SH_FUZZ)
    return()
endif()

function(sh_fuzz_target name source)
    add_executable(${name} EXCLUDE_FROM_ALL tools/fuzz/${source})
    target_include_directories(${name} PRIVATE tools)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

sh_fuzz_target(fuzz-save SaveFuzz.cpp engine game player)
sh_fuzz_target(fuzz-assets AssetFuzz.cpp engine game headless)
sh_fuzz_target(fuzz-rich-text RichTextFuzz.cpp engine headless)
add_dependencies(fuzz-save baked)
