# The fuzz targets' replays in the sanitizer tree (included by tests/CMakeLists.txt): each target's
# source, linked with replay_main.cpp instead of the fuzzing engine, runs every input of its kept
# corpus (tests/fuzz/corpus/NAME/) as one test, fuzz.NAME. The fuzz preset builds the targets
# themselves, for scripts/fuzz.
# bluegray_add_fuzz_replay(<name> DEPS <targets...>): bluegray_<name>_replay from <name>_fuzzer.cpp.
function(bluegray_add_fuzz_replay name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(target bluegray_${name}_replay)
  set(folder "${CMAKE_CURRENT_LIST_DIR}")
  add_executable(${target} "${folder}/${name}_fuzzer.cpp" "${folder}/replay_main.cpp")
  # On its own: the driver asks whether the target defines its set-up, which one unit with the
  # target's source would answer at compile time.
  set_source_files_properties("${folder}/replay_main.cpp" TARGET_DIRECTORY ${target}
                              PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  bluegray_options(${target})
  add_dependencies(bluegray_tests ${target})
  add_test(NAME fuzz.${name} COMMAND ${target} "${folder}/corpus/${name}")
endfunction()

bluegray_add_fuzz_replay(net_package DEPS bluegray_core)
bluegray_add_fuzz_replay(config DEPS bluegray_model)
