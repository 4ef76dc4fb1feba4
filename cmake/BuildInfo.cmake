# Build information for uVersion: the build date ("%Y/%m/%d", from SOURCE_DATE_EPOCH when
# set, in UTC, so builds can be reproduced), the build machine text and the compiler.
#
# Included from CMakeLists.txt it records the build machine once and defines the target
# quelvara_buildinfo, which re-runs this file in script mode at every build; the header
# is rewritten only when its content changes, so the date follows the day of the build
# without forcing rebuilds.

if(CMAKE_SCRIPT_MODE_FILE)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP QUELVARA_BUILD_DATE "%Y/%m/%d" UTC)
  else()
    string(TIMESTAMP QUELVARA_BUILD_DATE "%Y/%m/%d")
  endif()
  configure_file(${QUELVARA_BUILDINFO_IN} ${QUELVARA_BUILDINFO_OUT} @ONLY)
  return()
endif()

cmake_host_system_information(RESULT QUELVARA_HOST_DISTRIBUTION QUERY DISTRIB_PRETTY_NAME)
if(NOT QUELVARA_HOST_DISTRIBUTION)
  cmake_host_system_information(RESULT QUELVARA_HOST_DISTRIBUTION QUERY OS_NAME)
endif()
set(QUELVARA_BUILD_SYSTEM
    "${CMAKE_HOST_SYSTEM_NAME} ${CMAKE_HOST_SYSTEM_VERSION} ${CMAKE_HOST_SYSTEM_PROCESSOR} ${QUELVARA_HOST_DISTRIBUTION}")
set(QUELVARA_LIBRARY_REVISION "" CACHE STRING "Source revision of the Qt the program is built against, if known")

set(_quelvara_buildinfo_args
    -DQUELVARA_BUILDINFO_IN=${CMAKE_CURRENT_LIST_DIR}/uBuildInfo.h.in
    -DQUELVARA_BUILDINFO_OUT=${CMAKE_CURRENT_BINARY_DIR}/generated/uBuildInfo.h
    -DQUELVARA_BUILD_SYSTEM=${QUELVARA_BUILD_SYSTEM}
    -DQUELVARA_LIBRARY_REVISION=${QUELVARA_LIBRARY_REVISION}
    -DCMAKE_CXX_COMPILER_ID=${CMAKE_CXX_COMPILER_ID}
    -DCMAKE_CXX_COMPILER_VERSION=${CMAKE_CXX_COMPILER_VERSION})
# Once now, so the header exists for the first compile and for tools reading the tree.
execute_process(COMMAND ${CMAKE_COMMAND} ${_quelvara_buildinfo_args} -P ${CMAKE_CURRENT_LIST_FILE})
add_custom_target(quelvara_buildinfo
  COMMAND ${CMAKE_COMMAND} ${_quelvara_buildinfo_args} -P ${CMAKE_CURRENT_LIST_FILE}
  BYPRODUCTS ${CMAKE_CURRENT_BINARY_DIR}/generated/uBuildInfo.h
  COMMENT "Recording build information"
  VERBATIM)
