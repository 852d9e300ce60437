# packages.txt names the Debian package of everything that is looked for here.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 cairo pangocairo fontconfig harfbuzz librsvg-2.0 libjpeg libpng pugixml libcurl vorbisfile zlib libmd)

# What any code may use.
add_library(quendral_common INTERFACE)
target_link_libraries(quendral_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)

# What src/platform/ hides from the rest.
add_library(quendral_wrapped INTERFACE)
target_link_libraries(quendral_wrapped INTERFACE PkgConfig::WRAPPED box2d::box2d)
