# SPDX-License-Identifier: MIT
# Run by ctest with cmake -P: compiles two one-line units with the include path of a plain C++ target
# (vcl-core, qxledarray-core). One that includes a platform header must compile; one that also
# includes a Qt header must not, or Qt has leaked onto the plain C++ code's include path.
#   -DCXX=compiler -DINCLUDES=dir|dir|... -DHEADER=vcl/Types.h -DWORK=scratch folder
foreach(Var CXX INCLUDES HEADER WORK)
  if(NOT DEFINED ${Var})
    message(FATAL_ERROR "NoQtInCore.cmake: -D${Var}=... is missing")
  endif()
endforeach()
string(REPLACE "|" ";" IncludeList "${INCLUDES}")
set(Flags -std=c++20 -fsyntax-only)
foreach(Dir IN LISTS IncludeList)
  list(APPEND Flags "-I${Dir}")
endforeach()
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/Plain.cpp" "#include \"${HEADER}\"\n")
file(WRITE "${WORK}/StrayQt.cpp" "#include \"${HEADER}\"\n#include <QImage>\n")

execute_process(COMMAND ${CXX} ${Flags} "${WORK}/Plain.cpp" RESULT_VARIABLE Result ERROR_VARIABLE Errors)
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "A unit including only ${HEADER} does not compile with this include path:\n${Errors}")
endif()
execute_process(COMMAND ${CXX} ${Flags} "${WORK}/StrayQt.cpp" RESULT_VARIABLE Result ERROR_VARIABLE Errors)
if(Result EQUAL 0)
  message(FATAL_ERROR "A unit including <QImage> compiles: Qt is on the include path of plain C++ code")
endif()
if(NOT Errors MATCHES "QImage")
  message(FATAL_ERROR "The unit including <QImage> failed for another reason:\n${Errors}")
endif()
message(STATUS "<QImage> is out of reach, ${HEADER} in reach")
