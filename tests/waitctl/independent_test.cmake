# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the game program PROGRAM links against or names libPellarin.
# Usage: cmake -DPROGRAM=<path> -P independent_test.cmake

execute_process(COMMAND readelf -d ${PROGRAM}
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf -d ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
list(LENGTH needed count)
if(count EQUAL 0 OR NOT dynamic MATCHES "Shared library: \\[libc\\.so")
  message(FATAL_ERROR "no dynamic dependencies read from ${PROGRAM}:\n${dynamic}")
endif()
foreach(entry IN LISTS needed)
  if(entry MATCHES "[Pp]ellarin")
    message(FATAL_ERROR "Marvento links against Pellarin: ${entry}")
  endif()
endforeach()

# Nor through the libraries it needs.
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE resolved RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR resolved MATCHES "[Pp]ellarin")
  message(FATAL_ERROR "ldd ${PROGRAM}:\n${resolved}")
endif()

# Nor by name at run time: the program holds neither the library's name nor
# its entry points.
file(STRINGS ${PROGRAM} names REGEX "libPellarin|DllGetClassObject|DllRegisterServer")
if(names)
  message(FATAL_ERROR "Marvento names the Pellarin library: ${names}")
endif()
message(STATUS "${count} dynamic dependencies, none of them Pellarin")
