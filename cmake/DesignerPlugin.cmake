# SPDX-License-Identifier: MIT
# The Qt Designer plugin: offers QxLEDArrayWidget in the widget box. Built into <build>/designer, so
# tests (and Designer, with QT_PLUGIN_PATH) can load it from there; installed where Designer looks.
set(LEDARRAY_DESIGNER_PLUGIN_DIR "")
if(NOT LEDARRAY_DESIGNER_PLUGIN)
  return()
endif()
find_package(Qt6 QUIET COMPONENTS UiPlugin)
if(NOT TARGET Qt6::UiPlugin)
  message(STATUS "Qt Designer plugin skipped: Qt6 UiPlugin not found (Debian package qt6-tools-dev)")
  return()
endif()

add_library(qxledarray-designer MODULE ${CMAKE_CURRENT_SOURCE_DIR}/src/designer/QxLEDArrayWidgetPlugin.cpp
                                       ${CMAKE_CURRENT_SOURCE_DIR}/src/designer/QxLEDArrayWidgetPlugin.h)
set(LEDARRAY_DESIGNER_PLUGIN_DIR ${PROJECT_BINARY_DIR}/designer)
set_target_properties(qxledarray-designer PROPERTIES AUTOMOC ON LIBRARY_OUTPUT_DIRECTORY
                                                                 ${LEDARRAY_DESIGNER_PLUGIN_DIR})
target_compile_options(qxledarray-designer PRIVATE ${LEDARRAY_WARNINGS})
target_link_libraries(qxledarray-designer PRIVATE qxledarray-widgets Qt6::UiPlugin)
if(LEDARRAY_INSTALL)
  # Installed, the plugin finds the shared libraries beside Qt's, wherever the prefix is.
  include(GNUInstallDirs)
  file(RELATIVE_PATH LEDARRAY_PLUGIN_TO_LIBDIR /root/${QT6_INSTALL_PLUGINS}/designer /root/${CMAKE_INSTALL_LIBDIR})
  set_target_properties(qxledarray-designer PROPERTIES INSTALL_RPATH "$ORIGIN/${LEDARRAY_PLUGIN_TO_LIBDIR}")
  install(TARGETS qxledarray-designer LIBRARY DESTINATION ${QT6_INSTALL_PLUGINS}/designer COMPONENT runtime)
endif()
