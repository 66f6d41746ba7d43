# Every dependency comes from Debian's packages (scripts/setup installs them).

find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
find_package(OpenSSL REQUIRED)

if(RAILWICK_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(RAILWICK_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# The media decoders and the desktop front end.
find_package(SDL2 REQUIRED)
