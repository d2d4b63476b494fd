# SPDX-License-Identifier: MIT
# Included by ctest (see TestsBySuite.cmake): lists the suites of Program and adds one test for each.
# A binary that cannot list its cases becomes one failing test that shows why.
# (ctest does not define CMAKE_COMMAND; the including script names it.)
execute_process(COMMAND ${CMakeCommand} -E env ${Environment} ${Program} --gtest_list_tests
                OUTPUT_VARIABLE Listing ERROR_VARIABLE ListingErrors RESULT_VARIABLE ListingResult
                TIMEOUT 60)
get_filename_component(ProgramName ${Program} NAME)
if(NOT ListingResult EQUAL 0)
  add_test(${ProgramName}.ListsItsCases ${Program} --gtest_list_tests)
  set_tests_properties(${ProgramName}.ListsItsCases PROPERTIES ENVIRONMENT "${Environment}")
  return()
endif()
string(REPLACE "\n" ";" Lines "${Listing}")
foreach(Line IN LISTS Lines)
  # Suites start in the first column and end with a dot ("Rows/FormReadErrors.  # TypeParam ...").
  if(NOT Line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
    continue()
  endif()
  set(Suite ${CMAKE_MATCH_1})
  string(REPLACE "/" "_" ReportName "${ProgramName}-${Suite}")
  add_test(${Suite} ${Program} --gtest_filter=${Suite}.* --gtest_output=xml:${ReportDir}/${ReportName}.xml)
  set_tests_properties(${Suite} PROPERTIES ENVIRONMENT "${Environment}")
endforeach()
