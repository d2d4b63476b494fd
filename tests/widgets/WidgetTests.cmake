# SPDX-License-Identifier: MIT
target_link_libraries(unit-tests PRIVATE qxledarray-widgets)
qt6_wrap_ui(LEDARRAY_TEST_UI ${PROJECT_SOURCE_DIR}/examples/designer/LedPanel.ui)
target_sources(unit-tests PRIVATE ${LEDARRAY_TEST_UI} ${CMAKE_CURRENT_SOURCE_DIR}/widgets/UicFormTest.cpp)
target_include_directories(unit-tests PRIVATE ${CMAKE_CURRENT_BINARY_DIR})

foreach(Scale 1.25 1.5 2 3)
  add_test(NAME DevicePixels.AtScale${Scale}
           COMMAND unit-tests --gtest_filter=DevicePixels.*)
  set_tests_properties(DevicePixels.AtScale${Scale} PROPERTIES
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${Scale}")
endforeach()

# The plugin is loaded by a binary that does not link the widget, so only the plugin's copy exists.
if(LEDARRAY_DESIGNER_PLUGIN_DIR)
  find_package(Qt6 QUIET COMPONENTS UiTools)
endif()
if(LEDARRAY_DESIGNER_PLUGIN_DIR AND NOT TARGET Qt6::UiTools)
  message(STATUS "Designer plugin test skipped: Qt6 UiTools not found (Debian: libqt6opengl6-dev qt6-tools-dev)")
elseif(LEDARRAY_DESIGNER_PLUGIN_DIR)
  add_executable(designer-plugin-tests ${CMAKE_CURRENT_SOURCE_DIR}/widgets/DesignerPluginTest.cpp)
  target_compile_options(designer-plugin-tests PRIVATE ${LEDARRAY_WARNINGS})
  target_compile_definitions(designer-plugin-tests PRIVATE
    DESIGNER_PLUGIN_DIR="${LEDARRAY_DESIGNER_PLUGIN_DIR}"
    DESIGNER_PLUGIN_FILE="$<TARGET_FILE:qxledarray-designer>"
    DESIGNER_FORM="${PROJECT_SOURCE_DIR}/examples/designer/LedPanel.ui")
  target_link_libraries(designer-plugin-tests PRIVATE test-main Qt6::UiTools Qt6::UiPlugin GTest::gtest)
  add_dependencies(designer-plugin-tests qxledarray-designer)
  ledarray_add_gtests(designer-plugin-tests ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

# Installs into a temporary prefix and builds examples/qt-widget against it with find_package, and,
# with the Designer plugin, a program that loads a form through QUiLoader and casts the widget. The
# sanitizer build's libraries need instrumented consumers, so the plain build alone runs it.
set(LEDARRAY_FORM_CONSUMER)
if(LEDARRAY_DESIGNER_PLUGIN_DIR AND TARGET Qt6::UiTools)
  set(LEDARRAY_FORM_CONSUMER -DFORM_CONSUMER_DIR=${CMAKE_CURRENT_SOURCE_DIR}/package/form-consumer
                             -DFORM=${PROJECT_SOURCE_DIR}/examples/designer/LedPanel.ui)
endif()
# The QML module and the Python module are checked when this build makes them.
set(LEDARRAY_INSTALLED_MODULES)
if(LEDARRAY_QML_DIR)
  list(APPEND LEDARRAY_INSTALLED_MODULES -DQML_MODULE=ON)
endif()
if(LEDARRAY_PYTHON_MODULE_DIR)
  list(APPEND LEDARRAY_INSTALLED_MODULES -DPYTHON=${LEDARRAY_PYTHON})
endif()
if(LEDARRAY_INSTALL AND NOT LEDARRAY_SANITIZE)
  add_test(NAME InstalledPackage.QtWidgetExample
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                   -DEXAMPLE_DIR=${PROJECT_SOURCE_DIR}/examples/qt-widget
                   -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/installed-package
                   -DGENERATOR=${CMAKE_GENERATOR} -DCXX=${CMAKE_CXX_COMPILER}
                   -DLAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER} -DSHARED=${BUILD_SHARED_LIBS}
                   ${LEDARRAY_FORM_CONSUMER} ${LEDARRAY_INSTALLED_MODULES}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/package/InstalledPackageTest.cmake)
  # The longest test by far (it configures and compiles programs): started first, so that on a fresh
  # build, when ctest has no timings yet, the other tests fill the second core beside it.
  set_tests_properties(InstalledPackage.QtWidgetExample PROPERTIES
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 COST 1000)
endif()
