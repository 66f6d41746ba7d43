# railwick_module(<target> DEPENDS <targets...>)
# One library per folder: every .cpp below the calling folder is a source, the
# repository root is the include root, so includes read "platform/sys/Guid.h".
function(railwick_module target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE railwick_warnings)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# railwick_test_suite(<target> DEPENDS <targets...>)
# One test program per tests/ folder, its cases discovered by CTest.
function(railwick_test_suite target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} railwick_test_support GTest::gtest GTest::gmock
                                          railwick_warnings)
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "RAILWICK_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content/resources")
endfunction()

# railwick_benchmarks(DEPENDS <targets...>)
# One benchmark program per .cpp in the calling folder. Each also runs once, briefly, under CTest so
# that a broken benchmark is noticed; the numbers themselves are read by hand.
function(railwick_benchmarks)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(source ${sources})
    get_filename_component(name "${source}" NAME_WE)
    add_executable(${name} "${source}")
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark railwick_warnings)
    if(RAILWICK_BUILD_TESTS)
      add_test(NAME bench_smoke.${name} COMMAND ${name} --benchmark_min_time=0.001)
      set_tests_properties(bench_smoke.${name} PROPERTIES LABELS bench_smoke)
    endif()
  endforeach()
endfunction()
