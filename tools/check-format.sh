#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every C++ source follows .clang-format, changing nothing; `make test` runs it first.
# The files are the C++ sources git tracks (outside a git checkout: those under the source folders).
# Fix what it reports with: clang-format -i FILE...
# Usage: tools/check-format.sh [clang-format program, default clang-format]
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${1:-${CLANG_FORMAT:-clang-format}}
if ! command -v "$clang_format" >/dev/null; then
  echo "check-format: $clang_format not found (tools/install-deps.sh installs it)" >&2
  exit 2
fi

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' f; do
    [ -f "$f" ] && files+=("$f") # a file deleted but not yet committed is not checked
  done < <(git ls-files -z -- '*.cpp' '*.h')
else
  while IFS= read -r -d '' f; do files+=("$f"); done < <(
    find src tests bench fuzz examples \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ sources found" >&2
  exit 2
fi

# One run over all files; the first place each file differs is shown, then the list of files to fix.
if report=$("$clang_format" --dry-run -Werror --ferror-limit=1 "${files[@]}" 2>&1); then
  echo "check-format: ${#files[@]} files follow .clang-format"
  exit 0
fi
echo "$report" >&2
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u)
echo "check-format: ${#unformatted[@]} of ${#files[@]} files differ from .clang-format:" >&2
printf '  %s\n' "${unformatted[@]}" >&2
echo "check-format: fix them with: clang-format -i FILE..." >&2
exit 1
