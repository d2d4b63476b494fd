#!/bin/sh
# SPDX-License-Identifier: MIT
# Counts the GoogleTest cases in the XML reports of a run whose ctest tests are whole suites
# (LEDARRAY_TESTS_BY_SUITE), so the number of cases run is as visible as with one test per case.
# Usage: tools/test-case-summary.sh REPORT_DIR
set -eu
Dir=${1:?usage: $0 REPORT_DIR}
ls "$Dir"/*.xml >/dev/null 2>&1 || { echo "No GoogleTest reports in $Dir" >&2; exit 1; }
# One <testsuite ...> element per suite, indented two spaces under <testsuites>; its attributes hold
# the counts. Failure messages (CDATA sections, which may quote anything) are passed over.
cat "$Dir"/*.xml | awk '
  function count(name,   value) {
    if (match($0, " " name "=\"[0-9]+\"")) {
      value = substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
      return value + 0
    }
    return 0
  }
  InMessage { if (index($0, "]]>")) InMessage = 0; next }
  index($0, "<![CDATA[") { InMessage = !index(substr($0, index($0, "<![CDATA[")), "]]>"); next }
  /^  <testsuite name="/ {
    suites++; cases += count("tests"); failed += count("failures") + count("errors")
    skipped += count("skipped"); disabled += count("disabled")
  }
  END {
    printf "GoogleTest cases, one process per suite: %d in %d suites: %d passed, %d skipped, %d failed", \
           cases, suites, cases - failed - skipped - disabled, skipped, failed
    if (disabled) printf ", %d disabled", disabled
    printf "\n"
    exit failed != 0
  }'
