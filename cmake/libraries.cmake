find_package(PkgConfig REQUIRED)
pkg_check_modules(packaged REQUIRED IMPORTED_TARGET
    bullet egl fmt freetype2 fribidi glesv2 libcurl ogg openal pugixml raqm sdl2 SDL2_image sndfile theoradec theoraenc
    vorbis vorbisenc)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::packaged backtrace Detour Recast tinygltf)
