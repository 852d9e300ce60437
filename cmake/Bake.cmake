# The authoring run as a build step. It depends on the sources that shape its output and not on the baker itself, which
# is relinked at every change to the library.
find_file(QUENDRAL_FONT Play-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/play REQUIRED)

file(GLOB painting_sources CONFIGURE_DEPENDS
    src/platform/display/art.* src/platform/display/bitmap_data.* src/platform/display/clip*
    src/platform/display/detail/* src/render/frame_picture.* tools/bake/picture_cache.*)
file(GLOB packing_sources CONFIGURE_DEPENDS
    src/platform/display/font_outlines.* src/platform/gpu/page_file.* src/platform/gpu/texels.*
    src/render/display_obj* src/render/graphic_objects.* src/render/pages/* tools/bake/* data/UIXLayout.xml)
file(GLOB_RECURSE art_files CONFIGURE_DEPENDS art/*)
file(CONFIGURE OUTPUT art_files.txt CONTENT "${art_files}")

set(bake_cache ${PROJECT_BINARY_DIR}/bake-cache)
add_custom_command(
    OUTPUT ${bake_cache}.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${bake_cache}
    COMMAND ${CMAKE_COMMAND} -E touch ${bake_cache}.stamp
    DEPENDS ${painting_sources} ${QUENDRAL_FONT}
    COMMENT "Forgetting the painted frames"
    VERBATIM)

set(bake_options --source ${PROJECT_SOURCE_DIR} --font ${QUENDRAL_FONT} --cache ${bake_cache})
if(QUENDRAL_STRICT_BAKE)
    list(APPEND bake_options --strict)
endif()

# The folder gets its name only when the bake has succeeded.
add_custom_command(
    OUTPUT ${QUENDRAL_BAKED_DIR}/GraphicObjectsLayout.xml
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUENDRAL_BAKED_DIR} ${QUENDRAL_BAKED_DIR}.new
    COMMAND bake pages ${bake_options} --output ${QUENDRAL_BAKED_DIR}.new
    COMMAND ${CMAKE_COMMAND} -E rename ${QUENDRAL_BAKED_DIR}.new ${QUENDRAL_BAKED_DIR}
    DEPENDS ${art_files} ${PROJECT_BINARY_DIR}/art_files.txt ${packing_sources} ${bake_cache}.stamp
    COMMENT "Baking the art"
    VERBATIM)
