# Shared target helpers: warnings, sanitizers, one static library per src/ folder,
# one GoogleTest binary per tests/ folder and one benchmark binary per bench/ folder.

function(bluegray_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(BLUEGRAY_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# bluegray_add_library(<folder> [DEPS <targets...>])
# Builds every .cpp below src/<folder> into the static library bluegray_<folder>.
function(bluegray_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(target bluegray_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  bluegray_options(${target})
  if(BLUEGRAY_SANITIZE)
    # Dependants link the sanitizer runtimes too.
    target_link_options(${target} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# bluegray_add_tests(<name> [DEPS <targets...>] [PROPERTIES <ctest properties...>])
# Builds every .cpp below the current folder into bluegray_<name>_tests and registers each test case with ctest.
function(bluegray_add_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;PROPERTIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(target bluegray_${name}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  bluegray_options(${target})
  if(ARG_PROPERTIES)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()

# bluegray_add_bench(<name> [DEPS <targets...>])
function(bluegray_add_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(target bluegray_${name}_bench)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  bluegray_options(${target})
endfunction()
