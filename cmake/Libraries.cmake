# Everything that the project links. Their Debian packages are listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig libunibreak)
pkg_check_modules(Mp3 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(Container REQUIRED IMPORTED_TARGET libzstd libsodium)
