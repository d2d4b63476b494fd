#!/bin/sh
# SPDX-License-Identifier: MIT
# Doxygen input filter: a header's plain `//` comment lines become documentation of what follows;
# section rulers, the section index and licence lines stay plain comments. Characters that Doxygen
# would read as commands or HTML in prose are escaped.
exec sed -E \
    -e '/^[[:space:]]*\/\/ ?(-{3,}|SPDX-License-Identifier)/b' \
    -e '/^[[:space:]]*\/\/[\/!]/b' \
    -e '/^[[:space:]]*\/\/ /{s/[\\@<>#%&$]/\\&/g; s#^([[:space:]]*)\\?/\\?/ #\1/// #; s#^([[:space:]]*)// #\1/// #}' \
    "$1"
