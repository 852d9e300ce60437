# The game's content: data/, art/, sound/ and the pages baked from the art, packed into the program.
option(QUENDRAL_STRICT_BAKE "Fail when a listed asset is missing or a frame fits no texture page" ON)
set(QUENDRAL_PREBAKED_DIR "" CACHE PATH "Another build's baked/ folder, to be packed instead of baking again")

if(QUENDRAL_PREBAKED_DIR)
    if(NOT EXISTS ${QUENDRAL_PREBAKED_DIR}/GraphicObjectsLayout.xml)
        message(FATAL_ERROR "${QUENDRAL_PREBAKED_DIR} holds no baked pages. Bake them first with\n"
                            "  cmake --preset release && cmake --build --preset release --target quendral_content\n"
                            "or configure with -DQUENDRAL_PREBAKED_DIR= to bake in this build.")
    endif()
    set(QUENDRAL_BAKED_DIR ${QUENDRAL_PREBAKED_DIR})
else()
    set(QUENDRAL_BAKED_DIR ${PROJECT_BINARY_DIR}/baked)
    include(${CMAKE_CURRENT_LIST_DIR}/Bake.cmake)
endif()
# A bake writes this file last.
set(baked_stamp ${QUENDRAL_BAKED_DIR}/GraphicObjectsLayout.xml)

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS data/* art/* sound/*)
set(content_folders
    data=${PROJECT_SOURCE_DIR}/data art=${PROJECT_SOURCE_DIR}/art sound=${PROJECT_SOURCE_DIR}/sound
    baked=${QUENDRAL_BAKED_DIR})

# The list of names is a dependency too, so that deleting a file packs again.
file(CONFIGURE OUTPUT content_files.txt CONTENT "${content_files}")
add_custom_command(
    OUTPUT content.s
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=content.s "-DFOLDERS=${content_folders}" -P ${CMAKE_CURRENT_LIST_DIR}/Package.cmake
    DEPENDS ${content_files} ${baked_stamp} ${PROJECT_BINARY_DIR}/content_files.txt ${CMAKE_CURRENT_LIST_DIR}/Package.cmake
    COMMENT "Packing the content"
    VERBATIM)
add_library(quendral_content OBJECT ${PROJECT_BINARY_DIR}/content.s)
