# SPDX-License-Identifier: MIT
# QxLEDArrayItem, the control as a Qt Quick item, and the QML module QxLEDArray 1.3 (element
# LEDArray). Built into <build>/qml/QxLEDArray, so tests and the qml tool find it with
# QML_IMPORT_PATH=<build>/qml; installed into Qt's QML folder under the prefix, where the default
# import path finds it for the prefix /usr. Left out with a message when Qt Quick's development files
# are missing, so a build of the demonstration alone needs nothing more.
set(LEDARRAY_QML_DIR "")
option(LEDARRAY_QUICK "Build the QML module QxLEDArray (skipped when Qt Quick is missing)" ${PROJECT_IS_TOP_LEVEL})
if(NOT LEDARRAY_QUICK)
  return()
endif()
find_package(Qt6 QUIET COMPONENTS Quick)
if(NOT TARGET Qt6::Quick)
  message(STATUS "QML module QxLEDArray skipped: Qt6 Quick not found (Debian package qt6-declarative-dev)")
  return()
endif()

set(LEDARRAY_QML_DIR ${PROJECT_BINARY_DIR}/qml)
qt_add_library(qxledarray-quick)
set_target_properties(qxledarray-quick PROPERTIES AUTOMOC ON)
qt_add_qml_module(qxledarray-quick
  URI QxLEDArray
  VERSION 1.3
  PLUGIN_TARGET qxledarray-quickplugin
  OUTPUT_DIRECTORY ${LEDARRAY_QML_DIR}/QxLEDArray
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/src/quick/QxLEDArrayItem.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/quick/QxLEDArrayItem.h)
set_target_properties(qxledarray-quick PROPERTIES EXPORT_NAME Quick VERSION ${PROJECT_VERSION}
                                                  SOVERSION ${PROJECT_VERSION_MAJOR} INSTALL_RPATH "$ORIGIN")
target_include_directories(qxledarray-quick PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/src/quick>)
target_compile_options(qxledarray-quick PRIVATE ${LEDARRAY_WARNINGS})
target_compile_options(qxledarray-quickplugin PRIVATE ${LEDARRAY_WARNINGS})
target_link_libraries(qxledarray-quick PUBLIC qxledarray-widgets Qt6::Quick)
add_library(qxLEDArray::Quick ALIAS qxledarray-quick)

if(LEDARRAY_INSTALL)
  include(GNUInstallDirs)
  # The plugin finds the shared libraries in the library folder, wherever the prefix is.
  set(LEDARRAY_QML_INSTALL_DIR ${QT6_INSTALL_QML}/QxLEDArray)
  file(RELATIVE_PATH LEDARRAY_QML_TO_LIBDIR /root/${LEDARRAY_QML_INSTALL_DIR} /root/${CMAKE_INSTALL_LIBDIR})
  set_target_properties(qxledarray-quickplugin PROPERTIES INSTALL_RPATH "$ORIGIN/${LEDARRAY_QML_TO_LIBDIR}")
  install(TARGETS qxledarray-quick EXPORT qxLEDArrayQuickTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qxLEDArray)
  install(TARGETS qxledarray-quickplugin LIBRARY DESTINATION ${LEDARRAY_QML_INSTALL_DIR} COMPONENT runtime)
  install(FILES ${LEDARRAY_QML_DIR}/QxLEDArray/qmldir ${LEDARRAY_QML_DIR}/QxLEDArray/qxledarray-quick.qmltypes
          DESTINATION ${LEDARRAY_QML_INSTALL_DIR} COMPONENT runtime)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/src/quick/QxLEDArrayItem.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qxLEDArray COMPONENT dev)
  install(EXPORT qxLEDArrayQuickTargets NAMESPACE qxLEDArray:: FILE qxLEDArrayQuickTargets.cmake
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/qxLEDArray COMPONENT dev)
endif()
