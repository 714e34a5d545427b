# Serial ports for tests: a pseudo-terminal pair (socat) whose ends are two COM ports of the
# Wine prefix, started before a test and stopped after it by ctest fixtures.
#
#   include(${CMAKE_SOURCE_DIR}/tests/support/pty/SerialFixture.cmake)
#   ormix_add_test(NAME device_serial_test SOURCES ... )
#   ormix_serial_fixture(device_serial_test)                 # a pair of its own, COM101 upward
#   ormix_serial_fixture(other_test COM_A 150 COM_B 151)     # or chosen numbers
#
# Inside the test the environment holds the two port names: ORMIX_COM_A (the program's end)
# and ORMIX_COM_B (the device test peer's end), for example "COM101" and "COM102".
# No COM number is given to two fixtures of one build, so tests run in parallel (ctest -j).
include_guard(GLOBAL)

set(ORMIX_PTY_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/pty-pair CACHE INTERNAL "")

function(_ormix_pty_claim number)
  get_property(used GLOBAL PROPERTY ORMIX_PTY_USED_COMS)
  if(number IN_LIST used)
    message(FATAL_ERROR "ormix_serial_fixture: COM${number} is already given to another test")
  endif()
  if(number LESS 1 OR number GREATER 255)
    message(FATAL_ERROR "ormix_serial_fixture: COM${number} is not a port Wine offers (1-255)")
  endif()
  set_property(GLOBAL APPEND PROPERTY ORMIX_PTY_USED_COMS ${number})
endfunction()

function(_ormix_pty_next out)
  get_property(next GLOBAL PROPERTY ORMIX_PTY_NEXT_COM)
  if(NOT next)
    set(next 101)  # clear of the ports Wine links to the machine's own serial devices
  endif()
  get_property(used GLOBAL PROPERTY ORMIX_PTY_USED_COMS)
  while(next IN_LIST used)
    math(EXPR next "${next} + 1")
  endwhile()
  math(EXPR after "${next} + 1")
  set_property(GLOBAL PROPERTY ORMIX_PTY_NEXT_COM ${after})
  set(${out} ${next} PARENT_SCOPE)
endfunction()

# ormix_serial_fixture(<test> [COM_A n COM_B m])
function(ormix_serial_fixture test)
  cmake_parse_arguments(F "" "COM_A;COM_B" "" ${ARGN})
  if(NOT TEST ${test})
    message(FATAL_ERROR "ormix_serial_fixture: no test named ${test} in this folder")
  endif()
  if(NOT F_COM_A)
    _ormix_pty_next(F_COM_A)
  endif()
  _ormix_pty_claim(${F_COM_A})
  if(NOT F_COM_B)
    _ormix_pty_next(F_COM_B)
  endif()
  _ormix_pty_claim(${F_COM_B})

  if(DEFINED ORMIX_WINEPREFIX)
    set(prefix ${ORMIX_WINEPREFIX})
  else()
    set(prefix ${CMAKE_BINARY_DIR}/wineprefix)
  endif()
  set(dir ${CMAKE_BINARY_DIR}/pty/${test})
  set(fixture ${test}_pty)
  set(args ${dir} ${prefix} COM${F_COM_A} COM${F_COM_B})

  add_test(NAME ${test}_pty_start COMMAND ${ORMIX_PTY_SCRIPT} start ${args})
  set_tests_properties(${test}_pty_start PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 60
                       LABELS pty)
  add_test(NAME ${test}_pty_stop COMMAND ${ORMIX_PTY_SCRIPT} stop ${args})
  set_tests_properties(${test}_pty_stop PROPERTIES FIXTURES_CLEANUP ${fixture} TIMEOUT 60
                       LABELS pty)
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${fixture})
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
               ORMIX_COM_A=COM${F_COM_A} ORMIX_COM_B=COM${F_COM_B})
endfunction()
