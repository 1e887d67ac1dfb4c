# With BLUEGRAY_ORDER_FUNCTIONS (the release and benchmark presets), the programs are linked by lld,
# which lays out first, together, the functions that cmake/login_function_order.txt names: those
# that a headless login runs from the program's start through the login and the frames after it
# (about 4 MB of the 15 MB of code). The kernel maps a program's code into the process in
# blocks of 64 KB around each page it runs, so with the functions laid out as the compiler emits
# them nearly every block of the program holds one that a login runs, and nearly the whole code is
# resident; laid out together, they take a third of it (about 9 MB less resident at a login).
# The list is made by scripts/order-functions, from a run under callgrind; a function it does not
# name (new, renamed, or with a changed signature) is only placed after the listed ones, so a list
# older than the code costs memory, never correctness.
# lld 15 or newer is needed for packed relative relocations that the C library accepts
# (-z pack-relative-relocs marks the program with the C library's version for them); the compiler
# driver reaches it as `ld.lld` in a folder of the build tree. Without one the programs are linked
# as before, and the configure step says so.
set(BLUEGRAY_FUNCTION_ORDER_FILE "")
if(NOT BLUEGRAY_ORDER_FUNCTIONS)
  return()
endif()
# Looked for at each configure (not kept in the cache), so that one installed later is found.
find_program(bluegray_lld NAMES ld.lld-19 ld.lld-18 ld.lld-17 ld.lld-16 ld.lld-15 ld.lld NO_CACHE)
set(lld_version "")
if(bluegray_lld)
  execute_process(COMMAND "${bluegray_lld}" --version OUTPUT_VARIABLE lld_output ERROR_QUIET)
  string(REGEX MATCH "LLD ([0-9]+)" lld_match "${lld_output}")
  set(lld_version "${CMAKE_MATCH_1}")
endif()
if(NOT EXISTS "${PROJECT_SOURCE_DIR}/cmake/login_function_order.txt")
  message(STATUS "No cmake/login_function_order.txt (scripts/order-functions writes it): the programs keep the compiler's function order")
  return()
elseif(NOT lld_version OR lld_version LESS 15)
  message(STATUS "No lld 15 or newer (scripts/setup installs lld-16): the programs keep the compiler's function order")
  return()
endif()
set(linker_folder "${PROJECT_BINARY_DIR}/lld")
file(MAKE_DIRECTORY "${linker_folder}")
file(CREATE_LINK "${bluegray_lld}" "${linker_folder}/ld.lld" SYMBOLIC)
set(BLUEGRAY_FUNCTION_ORDER_FILE "${PROJECT_SOURCE_DIR}/cmake/login_function_order.txt")
add_link_options("-B${linker_folder}/" -fuse-ld=lld "LINKER:--symbol-ordering-file=${BLUEGRAY_FUNCTION_ORDER_FILE}"
                 # The list also names functions of the other programs, and ones the code has lost.
                 "LINKER:--no-warn-symbol-ordering")
message(STATUS "Programs linked by ${bluegray_lld} (lld ${lld_version}) in the order of ${BLUEGRAY_FUNCTION_ORDER_FILE}")
