# SPDX-License-Identifier: MIT
# QxLEDArrayWidget, the control as a QWidget for any Qt program; and the namespaced names of the three
# libraries, the same under add_subdirectory as from the installed package.
add_library(qxledarray-widgets ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/QxLEDArrayWidget.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/QxLEDArrayWidget.h
                               ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/LEDArrayQtProperties.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/LEDArrayQtProperties.h
                               ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/PaletteSystemColors.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/PaletteSystemColors.h
                               ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/StateImages.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/StateImages.h
                               ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/AccessibleLEDArray.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/src/widgets/AccessibleLEDArray.h)
set_target_properties(qxledarray-widgets PROPERTIES AUTOMOC ON EXPORT_NAME Widgets)
# A library file named plainly "libvcl" would be ambiguous among a system's libraries.
set_target_properties(vcl PROPERTIES OUTPUT_NAME qxledarray-vcl)
target_include_directories(qxledarray-widgets
                           PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/src/widgets>)
target_compile_options(qxledarray-widgets PRIVATE ${LEDARRAY_WARNINGS})
target_link_libraries(qxledarray-widgets PUBLIC qxledarray Qt6::Widgets)

# Shared libraries carry the ABI version in their SONAME (libqxledarray.so.1), with the usual versioned
# symlinks; the minor version may add to the ABI, never change it.
# Installed side by side, each finds the others beside itself under any prefix ($ORIGIN).
foreach(Library vcl qxledarray qxledarray-widgets)
  set_target_properties(${Library} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                              INSTALL_RPATH "$ORIGIN")
endforeach()

# The headers need C++20, so every consumer gets it.
target_compile_features(vcl PUBLIC cxx_std_20)
target_compile_features(qxledarray PUBLIC cxx_std_20)

add_library(qxLEDArray::vcl ALIAS vcl)
add_library(qxLEDArray::qxledarray ALIAS qxledarray)
add_library(qxLEDArray::Widgets ALIAS qxledarray-widgets)
