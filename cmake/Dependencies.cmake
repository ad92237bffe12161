# The installed libraries; packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FluidSynth REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg)

find_package(Bullet REQUIRED)
find_package(glm REQUIRED)
find_package(PNG REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)

find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)

find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
find_package(CURL REQUIRED)

find_package(GTest REQUIRED)
