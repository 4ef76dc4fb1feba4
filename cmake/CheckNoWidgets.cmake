# Run by CTest (core_tests_without_widgets): fails when one of FILES (the core test
# programs, separated by semicolons) loads Qt Widgets, Qt Charts or Qt Svg, as `ldd` lists
# the libraries a program loads, directly or through another library.
#   cmake -DFILES=a;b -P cmake/CheckNoWidgets.cmake
find_program(LDD ldd REQUIRED)
if(NOT FILES)
  message(FATAL_ERROR "no test programs given")
endif()
set(failed)
foreach(file ${FILES})
  execute_process(COMMAND ${LDD} ${file} OUTPUT_VARIABLE libs RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd ${file} failed")
  endif()
  if(libs MATCHES "libQt[56](Widgets|Charts|Svg)[^ ]*")
    list(APPEND failed "${file}: ${CMAKE_MATCH_0}")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n  " text)
  message(FATAL_ERROR "core tests that load a windows library:\n  ${text}")
endif()
list(LENGTH FILES count)
message(STATUS "${count} core test programs, none loads a widgets library")
