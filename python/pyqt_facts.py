# SPDX-License-Identifier: MIT
# Prints what building against this interpreter's PyQt6 needs, one "key=value" a line, for
# cmake/Python.cmake; exits non-zero (with the reason) when a part is missing.
import os
import sys
import sysconfig

try:
    import PyQt6
    import PyQt6.QtWidgets  # noqa: F401
    import sipbuild  # noqa: F401
except ImportError as error:
    sys.exit(f"missing: {error.name}")

bindings = os.path.join(os.path.dirname(PyQt6.__file__), "bindings")
toml = os.path.join(bindings, "QtWidgets", "QtWidgets.toml")
include = sysconfig.get_paths()["include"]
if not os.path.isfile(toml):
    sys.exit("missing: PyQt6's .sip files (Debian package pyqt6-dev)")
if not os.path.isfile(os.path.join(include, "Python.h")):
    sys.exit("missing: Python.h (Debian package python3-dev)")
facts = {}
with open(toml, encoding="utf-8") as lines:
    for line in lines:
        if "=" in line and not line.startswith("#"):
            key, value = (part.strip() for part in line.split("=", 1))
            facts[key] = value
print(f"BINDINGS={bindings}")
print(f"ABI={facts['sip-abi-version'].strip(chr(34))}")
print(f"TAGS={facts['module-tags'].strip('[]')}")
print(f"DISABLED={facts.get('module-disabled-features', '[]').strip('[]')}")
print(f"INCLUDE={include}")
print(f"SUFFIX={sysconfig.get_config_var('EXT_SUFFIX')}")
print(f"SITE={sysconfig.get_paths()['purelib']}")
