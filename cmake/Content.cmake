# Rules that turn the text sources in content/ into the folder that the game reads, beside the program.
set(VESK2_CONTENT_SOURCE_DIR ${PROJECT_SOURCE_DIR}/content)
set(VESK2_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(VESK2_BORROWED_CONTENT "" CACHE PATH "Another build's baked content, to link to instead of baking it again")

# vesk2_copy(OUTPUTS PATTERN...): copies the matching sources as they are, and appends the copies to OUTPUTS.
function(vesk2_copy outputs)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${VESK2_CONTENT_SOURCE_DIR} ${ARGN})
    foreach(source IN LISTS sources)
        add_custom_command(OUTPUT ${VESK2_CONTENT_DIR}/${source}
            COMMAND ${CMAKE_COMMAND} -E copy ${VESK2_CONTENT_SOURCE_DIR}/${source} ${VESK2_CONTENT_DIR}/${source}
            DEPENDS ${VESK2_CONTENT_SOURCE_DIR}/${source}
            COMMENT "Copying ${source}")
        list(APPEND ${outputs} ${VESK2_CONTENT_DIR}/${source})
    endforeach()
    return(PROPAGATE ${outputs})
endfunction()

# vesk2_bake(OUTPUTS TOOL target SUFFIX .ext [DEPFILE] SOURCES path...): runs `TOOL SOURCE STEM` for each source, where
# STEM is the source's place in the baked folder less its extension. The tool writes STEM.ext, and STEM.d with DEPFILE.
function(vesk2_bake outputs)
    cmake_parse_arguments(PARSE_ARGV 1 arg "DEPFILE" "TOOL;SUFFIX" "SOURCES")
    foreach(source IN LISTS arg_SOURCES)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${VESK2_CONTENT_SOURCE_DIR} OUTPUT_VARIABLE name)
        cmake_path(REMOVE_EXTENSION name LAST_ONLY)
        set(stem ${VESK2_CONTENT_DIR}/${name})
        if(arg_DEPFILE)
            set(depfile DEPFILE ${stem}.d)
        endif()
        add_custom_command(OUTPUT ${stem}${arg_SUFFIX}
            COMMAND ${VESK2_BAKE_LAUNCHER} $<TARGET_FILE:${arg_TOOL}> ${source} ${stem}
            DEPENDS ${arg_TOOL} ${source}
            ${depfile}
            COMMENT "Baking ${name}")
        list(APPEND ${outputs} ${stem}${arg_SUFFIX})
    endforeach()
    return(PROPAGATE ${outputs})
endfunction()

# vesk2_font(OUTPUTS NAME FILE): copies an installed font to fonts/NAME.typeface.
function(vesk2_font outputs name file)
    find_file(VESK2_FONT_${name} ${file} PATHS /usr/share/fonts PATH_SUFFIXES opentype/ebgaramond truetype/noto REQUIRED)
    set(copy ${VESK2_CONTENT_DIR}/fonts/${name}.typeface)
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${VESK2_FONT_${name}} ${copy}
        DEPENDS ${VESK2_FONT_${name}}
        COMMENT "Copying ${file}")
    list(APPEND ${outputs} ${copy})
    return(PROPAGATE ${outputs})
endfunction()
