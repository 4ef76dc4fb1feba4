# Build date (honours SOURCE_DATE_EPOCH for reproducible builds) and build machine text.
string(TIMESTAMP QUELVARA_BUILD_DATE "%Y/%m/%d")
cmake_host_system_information(RESULT QUELVARA_HOST_OS QUERY OS_NAME OS_RELEASE)
string(REPLACE ";" " " QUELVARA_HOST_OS "${QUELVARA_HOST_OS}")
set(QUELVARA_BUILD_SYSTEM "${CMAKE_HOST_SYSTEM_NAME} ${CMAKE_HOST_SYSTEM_VERSION} ${CMAKE_HOST_SYSTEM_PROCESSOR} ${QUELVARA_HOST_OS}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/uBuildInfo.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/uBuildInfo.h @ONLY)
