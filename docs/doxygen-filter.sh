#!/bin/sh
# SPDX-License-Identifier: MIT
# Doxygen input filter: a header's plain `//` comment lines become documentation of the declaration
# that follows. The file's opening comment, section rulers with their titles and licence lines stay
# plain comments; characters Doxygen would read as commands or HTML are escaped.
exec awk '
/^[ \t]*\/\/ ?-+$/ { ruler = 1; print; next }
/^[ \t]*\/\/[\/!]/ { print; next }
/^[ \t]*\/\// {
    if (!body || ruler || $0 ~ /SPDX-License-Identifier/) { print; next }
    match($0, /\/\//)
    text = substr($0, RSTART + 2)
    gsub(/[\\@<>&#%$]/, "\\\\&", text)
    print substr($0, 1, RSTART - 1) "///" text
    next
}
{ if ($0 !~ /^[ \t]*$/) body = 1; ruler = 0; print }
' "$1"
