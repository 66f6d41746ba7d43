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

# railwick_benchmark(<target> <source> DEPENDS <targets...>)
function(railwick_benchmark target source)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} benchmark::benchmark railwick_warnings)
endfunction()
