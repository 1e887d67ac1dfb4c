# Run by ctest before the tests (bluegray_discover_suites in BluegrayTargets.cmake): lists the test
# suites of TEST_EXECUTABLE and writes CTEST_FILE with one ctest test per suite, named "Suite.*",
# which runs every case of that suite in one process. Arguments (-D): TEST_EXECUTABLE and CTEST_FILE.
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE output
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${output}")
endif()
string(REPLACE ";" "" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(script "")
set(count 0)
foreach(line IN LISTS lines)
  # A suite's line starts at the first column and ends with its name's dot (and, for a typed or
  # parameterised suite, a comment); its cases follow, indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    # A suite whose every case is disabled, or a disabled suite, has nothing to run.
    if(suite MATCHES "^DISABLED_|/DISABLED_")
      continue()
    endif()
    string(APPEND script "add_test([==[${suite}.*]==] \"${TEST_EXECUTABLE}\" [==[--gtest_filter=${suite}.*]==])\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test suite")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
