# SPDX-License-Identifier: MIT
# The Qt Quick item: a binary of its own (it links Qt Quick, which the other tests do not need), run
# on the software scene graph, once at ratio 1 and its device-pixel suite again at ratio 2.
if(NOT LEDARRAY_QML_DIR)
  return()
endif()
find_package(Qt6 REQUIRED COMPONENTS Qml Quick)
add_executable(quick-tests ${CMAKE_CURRENT_SOURCE_DIR}/quick/QxLEDArrayItemTest.cpp)
target_compile_options(quick-tests PRIVATE ${LEDARRAY_WARNINGS})
target_include_directories(quick-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(quick-tests PRIVATE LEDARRAY_QML_DIR="${LEDARRAY_QML_DIR}")
target_link_libraries(quick-tests PRIVATE test-main image-compare qxledarray-quick GTest::gtest Qt6::Test Qt6::Qml)
add_dependencies(quick-tests qxledarray-quickplugin)
ledarray_add_gtests(quick-tests ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software")
add_test(NAME Quick.Crisp.AtScale2 COMMAND quick-tests --gtest_filter=Crisp.*:Clicks.*)
set_tests_properties(Quick.Crisp.AtScale2 PROPERTIES
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_SCALE_FACTOR=2")
