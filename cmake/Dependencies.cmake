# Every dependency comes from Debian's packages (scripts/setup installs them).

find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
find_package(OpenSSL REQUIRED)
# The web client. Its Cflags carry the TLS, zlib and brotli switches the library was built with; other
# switches would change its ABI.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

if(RAILWICK_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(RAILWICK_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# The media library's decoders and the desktop front end.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
# The typefaces the font records name (fonts-dejavu-core).
find_path(RAILWICK_FONT_DIR DejaVuSans.ttf
          PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF
          REQUIRED NO_DEFAULT_PATH)
