# SPDX-License-Identifier: MIT
# Turns a file into a C++ source holding its bytes, so the program needs no file at run time.
# Usage: cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=Name -P EmbedFile.cmake
# Defines: extern const unsigned char <SYMBOL>Bytes[]; extern const std::size_t <SYMBOL>Size;
file(READ "${INPUT}" HEX HEX)
string(LENGTH "${HEX}" DIGITS)
math(EXPR SIZE "${DIGITS} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," BYTES "${HEX}")
# Sixteen bytes a line.
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 LINE_PATTERN)
string(REGEX REPLACE "(${LINE_PATTERN})" "\\1\n" BYTES "${BYTES}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT} by EmbedFile.cmake; do not edit.\n"
  "#include <cstddef>\n"
  "// A trailing zero keeps the array non-empty; it is not counted in the size.\n"
  "extern const unsigned char ${SYMBOL}Bytes[] = {\n${BYTES}0};\n"
  "extern const std::size_t ${SYMBOL}Size = ${SIZE};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
