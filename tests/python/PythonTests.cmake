# SPDX-License-Identifier: MIT
# The Python module's test (unittest), with the interpreter the module was built for. Without the
# module's build parts the test is still listed, and reports itself skipped with the reason.
if(LEDARRAY_PYTHON_MODULE_DIR)
  add_test(NAME Python.qxledarray
           COMMAND ${LEDARRAY_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/python/test_qxledarray.py -v)
  set_tests_properties(Python.qxledarray PROPERTIES
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PYTHONPATH=${LEDARRAY_PYTHON_MODULE_DIR}")
  # ctest does not build: the module is built with everything else (make all, make test).
else()
  add_test(NAME Python.qxledarray
           COMMAND sh -c "echo 'Skipped: the Python module qxledarray was not built: ${LEDARRAY_PYTHON_MISSING}'; exit 77")
  set_tests_properties(Python.qxledarray PROPERTIES SKIP_RETURN_CODE 77)
endif()
