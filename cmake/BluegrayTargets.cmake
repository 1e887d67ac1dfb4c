# Shared target helpers: warnings, sanitizers, precompiled headers, one library per src/ folder (static, or shared with
# BLUEGRAY_SHARED_LIBS), one GoogleTest binary per tests/ folder and one benchmark binary per bench/ folder.

# bluegray_flags(<target>): the warnings and sanitizers of every target.
function(bluegray_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # Errors in the presets (and so in CI); a project that pulls this one in keeps its own choice.
  if(BLUEGRAY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(BLUEGRAY_SANITIZE)
    # Without UndefinedBehaviorSanitizer's null and alignment checks: the two share one check at
    # every member access and reference, which is most of what the checks add to the code (a third
    # of a sanitizer build's compile time) and most of the data (a source location each) that every
    # test process relocates when it loads the libraries (half a second of a tap test's start). A
    # null access still stops the test as AddressSanitizer's report of the fault, a misaligned one
    # does not fault on this platform, and the fuzz tree keeps both for the parsers of outside input.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize=null,alignment
                                             -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(BLUEGRAY_BUILD_FUZZ)
    # The fuzz tree (clang): every target, the shared precompiled header included, is built with the
    # fuzzer's coverage, so that the fuzzer is guided by the code under test, and with
    # AddressSanitizer and UndefinedBehaviorSanitizer. Line tables are all a report's stack needs.
    # clang 14 cannot emit the function-type check of coroutines built with coverage ("Cannot
    # represent a difference across sections"), so that one check of the undefined-behaviour set
    # is left out. The fuzzers add libFuzzer itself when they link (tests/fuzz).
    target_compile_options(${target} PRIVATE -O1 -gline-tables-only -fno-omit-frame-pointer
                                             -fsanitize=address,undefined -fno-sanitize=function
                                             -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link)
  endif()
  if(BLUEGRAY_TSAN)
    # Asio's fenced blocks use atomic_thread_fence, which the sanitizer only warns it cannot see.
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  endif()
endfunction()

# bluegray_precompile(<target> <code|tests>)
# Gives the target the precompiled header cmake/bluegray_precompiled.hpp (tests:
# cmake/bluegray_precompiled_tests.hpp, which adds GoogleTest). The header is compiled once per kind
# and code model (the position-independent code of shared libraries, or that of programs and static
# libraries), in a target of its own with the same flags, and every target of that kind reuses it.
# With CMAKE_DISABLE_PRECOMPILE_HEADERS the target only starts each file with
# cmake/bluegray_prefix.hpp.
function(bluegray_precompile target kind)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_compile_options(${target} PRIVATE "SHELL:-include \"${PROJECT_SOURCE_DIR}/cmake/bluegray_prefix.hpp\"")
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set(pic ON)
  elseif(BLUEGRAY_SHARED_LIBS AND kind STREQUAL "code")
    # A program beside shared libraries (the client itself) compiles as code for a shared library
    # and reuses their header: a second one, for its few files, would cost as much to compile as
    # all of them and take 120 MB of the build tree.
    # -fPIC itself, as the header was compiled: -fPIE would make it unusable.
    target_compile_options(${target} PRIVATE -fPIC)
    set(pic ON)
  else()
    set(pic OFF)
  endif()
  set(holder bluegray_precompiled_${kind}_pic_${pic})
  if(NOT TARGET ${holder})
    add_library(${holder} OBJECT "${PROJECT_SOURCE_DIR}/cmake/bluegray_precompiled.cpp")
    set_target_properties(${holder} PROPERTIES POSITION_INDEPENDENT_CODE ${pic})
    target_link_libraries(${holder} PRIVATE Boost::headers fmt::fmt spdlog::spdlog)
    # Named through the include path rather than by its absolute path, so that the header compiles
    # to the same thing in every checkout and a compiler cache shared between checkouts finds it.
    target_include_directories(${holder} PRIVATE "${PROJECT_SOURCE_DIR}/cmake")
    if(kind STREQUAL "tests")
      target_link_libraries(${holder} PRIVATE GTest::gtest GTest::gmock)
      target_precompile_headers(${holder} PRIVATE <bluegray_precompiled_tests.hpp>)
    else()
      target_precompile_headers(${holder} PRIVATE <bluegray_precompiled.hpp>)
    endif()
    bluegray_flags(${holder})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# bluegray_unity(<target> [<batch>])
# With BLUEGRAY_UNITY_BATCH above 0, the target compiles its sources in groups, each group one
# translation unit (a unity build): the headers and the inline code its files share are compiled
# once per group instead of once per file, which takes less time and leaves smaller objects.
# A file's group follows from its path alone: the hash of its path relative to the target's folder,
# modulo the number of groups, which is the smallest power of two that keeps the groups at about
# BLUEGRAY_UNITY_BATCH files on average. A file that is added joins one group and moves no other
# file; when the count doubles, each group splits in two. So files that compile apart today never
# meet in a group later, and only a new file can meet a name it clashes with.
# The files of a group share one scope, so two files of a library must not define file-local names
# alike (an anonymous namespace's helpers and constants, static functions): the build reports such a
# clash as a redefinition or an ambiguous name, and the cure is a name that says what the helper
# does in its own file (or, where renaming is unreasonable,
# `set_source_files_properties(FILE PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)` in the folder's
# CMakeLists.txt, which compiles that file alone).
# g++ warns of a class holding a file-local type only outside the file being compiled, which in a
# unity build is every source of the group: that warning is meant for headers and is off there
# (clang, the fuzz build's compiler, has no such warning).
function(bluegray_unity target)
  set(batch ${BLUEGRAY_UNITY_BATCH})
  if(ARGC GREATER 1 AND ARGV1 GREATER 0)
    set(batch ${ARGV1})
  endif()
  if(NOT batch GREATER 0)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  set(groups 1)
  math(EXPR limit "${groups} * ${batch}")
  while(count GREATER limit)
    math(EXPR groups "${groups} * 2")
    math(EXPR limit "${groups} * ${batch}")
  endwhile()
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH name "${CMAKE_CURRENT_SOURCE_DIR}" "${path}")
    string(MD5 hash "${name}")
    string(SUBSTRING "${hash}" 0 6 hash)
    math(EXPR group "0x${hash} % ${groups}")
    set_property(SOURCE "${source}" PROPERTY UNITY_GROUP "group_${group}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# bluegray_options(<target> [PRECOMPILED <code|tests>])
# The warnings, sanitizers and precompiled header (code unless told) of a target of the project.
function(bluegray_options target)
  cmake_parse_arguments(ARG "" "PRECOMPILED" "" ${ARGN})
  if(NOT ARG_PRECOMPILED)
    set(ARG_PRECOMPILED code)
  endif()
  bluegray_flags(${target})
  bluegray_precompile(${target} ${ARG_PRECOMPILED})
  if(ARG_PRECOMPILED STREQUAL "tests" AND BLUEGRAY_UNITY_BATCH GREATER 0)
    bluegray_unity(${target} ${BLUEGRAY_TEST_UNITY_BATCH})
  else()
    bluegray_unity(${target})
  endif()
  # A program is linked again when the order of its functions changes (BluegrayFunctionOrder.cmake).
  get_target_property(type ${target} TYPE)
  if(BLUEGRAY_FUNCTION_ORDER_FILE AND type STREQUAL "EXECUTABLE")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${BLUEGRAY_FUNCTION_ORDER_FILE}")
  endif()
endfunction()

# bluegray_every_header(<target> ROOTS <folders...> [DEPS <targets...>] [PRECOMPILED <code|tests>])
# One definition per name: an object library of one translation unit that includes every header
# below the folders (relative to the project), so that two definitions of one name (two classes,
# enumerations or aliases, two inline functions or variables of one signature) fail the build
# where, in separate files, they would link by luck. The file is written only when the list of
# headers changes (a configure dependency), and names them relative to their folder, so that the
# compiler cache keeps its object between builds and checkouts.
function(bluegray_every_header target)
  cmake_parse_arguments(ARG "" "PRECOMPILED" "ROOTS;DEPS" ${ARGN})
  set(content "// Every header of ${ARG_ROOTS} in one translation unit (bluegray_every_header): one definition per name.\n")
  foreach(root IN LISTS ARG_ROOTS)
    file(GLOB_RECURSE headers RELATIVE "${PROJECT_SOURCE_DIR}/${root}" CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/${root}/*.hpp")
    list(SORT headers)
    foreach(header IN LISTS headers)
      string(APPEND content "#include \"${header}\"\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp" CONTENT "${content}")
  add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
  foreach(root IN LISTS ARG_ROOTS)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/${root}")
  endforeach()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  if(NOT ARG_PRECOMPILED)
    set(ARG_PRECOMPILED code)
  endif()
  bluegray_options(${target} PRECOMPILED ${ARG_PRECOMPILED})
  # A name declared as a class in one header and as a struct in another fails here too.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wmismatched-tags>)
endfunction()

# bluegray_add_library(<folder> [DEPS <targets...>])
# Builds every .cpp below src/<folder> into the library bluegray_<folder>: static, or shared with
# BLUEGRAY_SHARED_LIBS (then every symbol it uses must come from its dependencies, as in a static link).
function(bluegray_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(target bluegray_${folder})
  if(NOT sources)
    # A folder with no code yet still gives its dependants the include root and its dependencies.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  if(BLUEGRAY_SHARED_LIBS)
    add_library(${target} SHARED ${sources})
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  else()
    add_library(${target} STATIC ${sources})
  endif()
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  bluegray_options(${target})
  if(BLUEGRAY_SANITIZE)
    # Dependants link the sanitizer runtimes too.
    target_link_options(${target} INTERFACE -fsanitize=address,undefined)
  endif()
  if(BLUEGRAY_TSAN)
    target_link_options(${target} INTERFACE -fsanitize=thread)
  endif()
endfunction()

# bluegray_tsan_suites(<out-var>)
# The ThreadSanitizer test preset runs the test suites its name filter lists (testPresets "tsan",
# filter.include.name in CMakePresets.json). Sets <out-var> to that regular expression, or to nothing
# when there is none. The file is a configure dependency, so a changed list reconfigures the build.
function(bluegray_tsan_suites out)
  set(${out} "" PARENT_SCOPE)
  set(presets_file "${PROJECT_SOURCE_DIR}/CMakePresets.json")
  if(NOT EXISTS "${presets_file}")
    return()
  endif()
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${presets_file}")
  file(READ "${presets_file}" presets)
  string(JSON count ERROR_VARIABLE error LENGTH "${presets}" testPresets)
  if(error OR count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON preset_name GET "${presets}" testPresets ${i} name)
    if(preset_name STREQUAL "tsan")
      string(JSON filter ERROR_VARIABLE error GET "${presets}" testPresets ${i} filter include name)
      if(NOT error)
        set(${out} "${filter}" PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
endfunction()

# bluegray_tsan_sources(<out-var> <sources...>)
# The test sources the ThreadSanitizer build compiles: those that define a suite its test preset runs
# (see bluegray_tsan_suites) and those that define no test at all (shared fixtures and helpers). Sets
# <out-var> to nothing when no source defines such a suite.
function(bluegray_tsan_sources out)
  set(selected)
  set(runs_a_suite FALSE)
  foreach(source IN LISTS ARGN)
    file(STRINGS "${source}" cases REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\(")
    if(NOT cases)
      list(APPEND selected "${source}")
      continue()
    endif()
    foreach(case IN LISTS cases)
      string(REGEX REPLACE "^[A-Z_]+\\( *([A-Za-z0-9_]+).*" "\\1." suite "${case}")
      if(suite MATCHES "${BLUEGRAY_TSAN_SUITES}")
        list(APPEND selected "${source}")
        set(runs_a_suite TRUE)
        break()
      endif()
    endforeach()
  endforeach()
  if(NOT runs_a_suite)
    set(selected)
  endif()
  # A suite added to a file, or moved between files, changes the selection.
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  set(${out} "${selected}" PARENT_SCOPE)
endfunction()

# bluegray_add_tests(<name> [DEPS <targets...>] [PROPERTIES <ctest properties...>] [NO_DISCOVERY])
# Builds every .cpp below the current folder into bluegray_<name>_tests and registers each test case with ctest
# (with NO_DISCOVERY the caller registers them, with gtest_discover_tests calls of its own).
# The target bluegray_tests builds every test binary. In the ThreadSanitizer build it builds only
# those of the suites that build runs, from only their sources (bluegray_tsan_sources), so that it
# compiles no library they do not need; the other binaries are still defined, but not built.
function(bluegray_add_tests name)
  cmake_parse_arguments(ARG "NO_DISCOVERY" "" "DEPS;PROPERTIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target bluegray_${name}_tests)
  set(built TRUE)
  if(BLUEGRAY_TSAN AND BLUEGRAY_TSAN_SUITES)
    bluegray_tsan_sources(tsan_sources ${sources})
    if(tsan_sources)
      set(sources ${tsan_sources})
    else()
      set(built FALSE)
    endif()
  endif()
  if(built)
    add_executable(${target} ${sources})
    add_dependencies(bluegray_tests ${target})
  else()
    add_executable(${target} EXCLUDE_FROM_ALL ${sources})
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  bluegray_options(${target} PRECOMPILED tests)
  if(ARG_NO_DISCOVERY)
    return()
  elseif(ARG_PROPERTIES)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ${ARG_PROPERTIES})
  else()
    bluegray_discover_suites(${target})
  endif()
endfunction()

# bluegray_discover_suites(<target>)
# Registers one ctest test per test suite of the GoogleTest binary <target>, named "Suite.*", which
# runs all of the suite's cases in one process (`ctest -R Suite` picks it; the binary's
# --gtest_filter picks one case). A process of the sanitizer build takes a third of a second to
# start (its libraries' sanitizer data is relocated, registered and scanned for leaks), more than
# most cases take to run, so one process per case would spend most of the run starting. ctest
# lists the suites when it starts, after the binary was built (as gtest_discover_tests does with
# DISCOVERY_MODE PRE_TEST), so new suites and cases need no configure step.
function(bluegray_discover_suites target)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"if(EXISTS \"$<TARGET_FILE:${target}>\")
  if(NOT EXISTS \"${base}_tests.cmake\" OR
     NOT \"${base}_tests.cmake\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR
     NOT \"${base}_tests.cmake\" IS_NEWER_THAN \"${PROJECT_SOURCE_DIR}/cmake/BluegrayAddSuites.cmake\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\" -D \"TEST_EXECUTABLE=$<TARGET_FILE:${target}>\"
                            -D \"CTEST_FILE=${base}_tests.cmake\"
                            -P \"${PROJECT_SOURCE_DIR}/cmake/BluegrayAddSuites.cmake\"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      add_test(${target}_NOT_LISTED ${target}_NOT_LISTED)
      return()
    endif()
  endif()
  include(\"${base}_tests.cmake\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# bluegray_add_bench(<name> [COUNT_ALLOCATIONS] [DEPS <targets...>]): bluegray_<name>_bench from the
# folder's *.cpp; COUNT_ALLOCATIONS links bench/allocation_counter.cpp (bluegray::bench::Allocations).
function(bluegray_add_bench name)
  cmake_parse_arguments(ARG "COUNT_ALLOCATIONS" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  if(ARG_COUNT_ALLOCATIONS)
    list(APPEND sources "${PROJECT_SOURCE_DIR}/bench/allocation_counter.cpp")
  endif()
  set(target bluegray_${name}_bench)
  if(NOT TARGET bluegray_benches)
    add_custom_target(bluegray_benches)
  endif()
  if(BLUEGRAY_BENCH_ON_REQUEST)
    add_executable(${target} EXCLUDE_FROM_ALL ${sources})
  else()
    add_executable(${target} ${sources})
  endif()
  add_dependencies(bluegray_benches ${target})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  bluegray_options(${target})
  # Each benchmark file is a program of its own, with its fixture and workload under short names
  # (Shared, Fixture, kEvents): its files compile one by one, also where the libraries are grouped.
  set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
endfunction()
