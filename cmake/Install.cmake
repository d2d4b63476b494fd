# SPDX-License-Identifier: MIT
# cmake --install: the three libraries, their headers (not the demo's), the CMake package qxLEDArray
# with targets qxLEDArray::vcl, qxLEDArray::qxledarray and qxLEDArray::Widgets, the pkg-config file
# qxledarray.pc and the licence; `make package` wraps the same files into a .deb.
if(NOT LEDARRAY_INSTALL)
  return()
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(LEDARRAY_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/qxLEDArray)
set(LEDARRAY_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/qxLEDArray)

# Components, as distributions split a library: "runtime" (the shared libraries with their SONAME
# links, the Designer plugin and the QML module) and "dev" (headers, the unversioned .so links, static
# libraries, the CMake package and the pkg-config file); "python" (the Python module) when it is built.
install(TARGETS vcl qxledarray qxledarray-widgets
        EXPORT qxLEDArrayTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
        INCLUDES DESTINATION ${LEDARRAY_INCLUDE_DIR})
# The platform layer's public headers are its plain C++ ones; src/vcl/native and src/vcl/qt stay inside
# the library.
file(GLOB LEDARRAY_VCL_HEADERS ${CMAKE_CURRENT_SOURCE_DIR}/src/vcl/*.h)
install(FILES ${LEDARRAY_VCL_HEADERS} DESTINATION ${LEDARRAY_INCLUDE_DIR}/vcl COMPONENT dev)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/src/qxLEDArray1_3.h ${CMAKE_CURRENT_SOURCE_DIR}/src/qxLEDArrayControl.h
              ${CMAKE_CURRENT_SOURCE_DIR}/src/qxLEDFont.h ${CMAKE_CURRENT_SOURCE_DIR}/src/qxMarquee.h
              ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/QxLEDArrayWidget.h
        DESTINATION ${LEDARRAY_INCLUDE_DIR} COMPONENT dev)

install(EXPORT qxLEDArrayTargets NAMESPACE qxLEDArray:: FILE qxLEDArrayTargets.cmake
        DESTINATION ${LEDARRAY_CMAKE_DIR} COMPONENT dev)
configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/qxLEDArrayConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/qxLEDArrayConfig.cmake
                              INSTALL_DESTINATION ${LEDARRAY_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/qxLEDArrayConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qxLEDArrayConfig.cmake ${PROJECT_BINARY_DIR}/qxLEDArrayConfigVersion.cmake
        DESTINATION ${LEDARRAY_CMAKE_DIR} COMPONENT dev)

# The .pc file finds its prefix from where it lies, so it is right for any --prefix.
file(RELATIVE_PATH LEDARRAY_PC_TO_PREFIX /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/qxledarray.pc.in ${PROJECT_BINARY_DIR}/qxledarray.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qxledarray.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
# Each Debian package carries the licence as its copyright file and a changelog (a native package's
# changelog.gz, compressed without a time stamp as Debian's tools do). The maintainer is whoever
# publishes the packages: LEDARRAY_DEB_MAINTAINER says who (a local build has no real address).
set(LEDARRAY_RUNTIME_PACKAGE libqxledarray${PROJECT_VERSION_MAJOR})
set(LEDARRAY_DEB_MAINTAINER "qxLEDArray developers <qxledarray@localhost>"
    CACHE STRING "Maintainer of the .debs: Name <address>")
string(TIMESTAMP LEDARRAY_DEB_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC) # honours SOURCE_DATE_EPOCH
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/deb/changelog.in ${PROJECT_BINARY_DIR}/deb/changelog @ONLY)
execute_process(COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/deb/changelog
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/deb/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
set(LEDARRAY_DEB_DOCS runtime ${LEDARRAY_RUNTIME_PACKAGE} dev qxledarray-dev)
if(TARGET qxledarray-python)
  list(APPEND LEDARRAY_DEB_DOCS python python3-qxledarray)
endif()
while(LEDARRAY_DEB_DOCS)
  list(POP_FRONT LEDARRAY_DEB_DOCS Component Package)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${Package}
          RENAME copyright COMPONENT ${Component})
  install(FILES ${PROJECT_BINARY_DIR}/deb/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${Package}
          COMPONENT ${Component})
endwhile()

# The .debs: a runtime package and a -dev package depending on it, from a Release build (make package),
# stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qxledarray)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "LED-array display control and widget for Qt 6")
set(CPACK_PACKAGE_CONTACT "${LEDARRAY_DEB_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev)
if(TARGET qxledarray-python)
  list(APPEND CPACK_COMPONENTS_ALL python)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${LEDARRAY_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# The shared libraries' dependencies (Qt's runtime packages) as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ${BUILD_SHARED_LIBS})
# Its own shlibs file, so that packages built against it depend on it in turn.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ${BUILD_SHARED_LIBS})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME qxledarray-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${LEDARRAY_RUNTIME_PACKAGE} (= ${PROJECT_VERSION}), qt6-base-dev")
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "TqxLEDArray shows a grid of LEDs (a scoreboard, a marquee, a level meter):
 each LED a colour or a palette index, drawn as rectangles, ellipses or lit
 lamps, with text in LED fonts and a scrolling marquee. This package holds the
 shared libraries (the control, its platform layer, the Qt widget
 QxLEDArrayWidget and the Qt Quick item), the Qt Designer plugin and the QML
 module QxLEDArray.")
set(CPACK_DEBIAN_DEV_DESCRIPTION "TqxLEDArray shows a grid of LEDs in Qt 6 programs. This package holds what
 building against it needs: the headers, the unversioned library links, the
 CMake package qxLEDArray (targets qxLEDArray::Widgets, qxLEDArray::Quick, ...)
 and the pkg-config file qxledarray.")
# The Python module on its own, as Debian ships Python bindings: built for one Python version (its
# file name says which), so it depends on that version as well as on PyQt6 and the libraries.
if(TARGET qxledarray-python)
  string(REGEX MATCH "python3\\.([0-9]+)" Unused "${LEDARRAY_PYQT_INCLUDE}")
  math(EXPR NextMinor "${CMAKE_MATCH_1} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-qxledarray)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "${LEDARRAY_RUNTIME_PACKAGE} (= ${PROJECT_VERSION}), python3-pyqt6, python3 (>= 3.${CMAKE_MATCH_1}), python3 (<< 3.${NextMinor})")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION "TqxLEDArray shows a grid of LEDs in Qt 6 programs. This package holds the
 Python module qxledarray, which brings the widget QxLEDArrayWidget and the
 control behind it to PyQt6 programs.")
  # Its C library and Qt dependencies as dpkg-shlibdeps finds them; this project's own libraries, which
  # the runtime package brings, are found in the build folder and left to the explicit dependency.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
endif()
# The dynamic linker's cache is refreshed by the trigger Debian's library packages use. CPack adds
# postinst and postrm scripts calling ldconfig to a package with libraries in /usr/lib all the same;
# the runtime package is packed again without them once it is made.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/cmake/deb/triggers)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/deb/DropLdconfigScripts.cmake)
include(CPack)
