# SPDX-License-Identifier: MIT
# GoogleTest binaries as ctest tests: one test per case (GoogleTest's own discovery), or, with
# LEDARRAY_TESTS_BY_SUITE, one test per suite. A sanitized test process costs about 0.6 s of CPU before
# its first case (shadow memory, a binary of 100 MB and more), which one process per case pays some
# 800 times; one per suite runs the very same cases in about a hundred processes. Each suite then
# writes GoogleTest's XML report into LEDARRAY_TEST_REPORT_DIR, which tools/test-case-summary.sh counts,
# so the number of cases run stays visible.
include(GoogleTest)
set(LEDARRAY_TEST_REPORT_DIR ${PROJECT_BINARY_DIR}/test-reports)

function(ledarray_add_gtests Target)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  if(NOT LEDARRAY_TESTS_BY_SUITE)
    gtest_discover_tests(${Target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    return()
  endif()
  # The suites are listed when ctest starts (the binary decides which exist), as GoogleTest's own
  # discovery does, through a script ctest includes.
  set(Script ${CMAKE_CURRENT_BINARY_DIR}/${Target}_suites.cmake)
  file(GENERATE OUTPUT ${Script} CONTENT
"set(CMakeCommand [==[${CMAKE_COMMAND}]==])
set(Program [==[$<TARGET_FILE:${Target}>]==])
set(Environment [==[${ARG_ENVIRONMENT}]==])
set(ReportDir [==[${LEDARRAY_TEST_REPORT_DIR}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/AddSuiteTests.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${Script})
endfunction()
