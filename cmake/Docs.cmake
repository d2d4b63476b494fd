# SPDX-License-Identifier: MIT
# `make docs`: the API reference of the public headers, built by Doxygen from their comments.
# Only for this project itself: under add_subdirectory a "docs" target may belong to the parent.
if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()
find_package(Doxygen QUIET)
if(NOT DOXYGEN_FOUND)
  add_custom_target(docs COMMAND ${CMAKE_COMMAND} -E echo "make docs needs doxygen (Debian package doxygen)"
                    COMMAND ${CMAKE_COMMAND} -E false)
  return()
endif()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/docs/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)
add_custom_target(docs
  COMMAND ${DOXYGEN_EXECUTABLE} ${PROJECT_BINARY_DIR}/Doxyfile
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
  COMMENT "API reference in ${PROJECT_BINARY_DIR}/docs/html/index.html"
  VERBATIM)
