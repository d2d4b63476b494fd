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
# Each Debian package carries the licence as its copyright file.
set(LEDARRAY_RUNTIME_PACKAGE libqxledarray${PROJECT_VERSION_MAJOR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${LEDARRAY_RUNTIME_PACKAGE}
        RENAME copyright COMPONENT runtime)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/qxledarray-dev
        RENAME copyright COMPONENT dev)

# The .debs: a runtime package and a -dev package depending on it, from a Release build (make package),
# stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qxledarray)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "LED-array display control and widget for Qt 6")
set(CPACK_PACKAGE_CONTACT "qxLEDArray developers <qxledarray@localhost>")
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
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "TqxLEDArray, its platform layer and QxLEDArrayWidget as shared libraries,
 the Qt Designer plugin and the QML module QxLEDArray.")
set(CPACK_DEBIAN_DEV_DESCRIPTION "Headers, the CMake package qxLEDArray and the pkg-config file qxledarray.")
# The Python module on its own, as Debian ships Python bindings: built for one Python version (its
# file name says which), so it depends on that version as well as on PyQt6 and the libraries.
if(TARGET qxledarray-python)
  string(REGEX MATCH "python3\\.([0-9]+)" Unused "${LEDARRAY_PYQT_INCLUDE}")
  math(EXPR NextMinor "${CMAKE_MATCH_1} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-qxledarray)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "${LEDARRAY_RUNTIME_PACKAGE} (= ${PROJECT_VERSION}), python3-pyqt6, python3 (>= 3.${CMAKE_MATCH_1}), python3 (<< 3.${NextMinor})")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION "The Python module qxledarray: QxLEDArrayWidget for PyQt6.")
endif()
# The dynamic linker's cache is refreshed by the trigger Debian's library packages use.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/cmake/deb/triggers)
include(CPack)
