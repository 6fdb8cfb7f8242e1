#!/usr/bin/env bash
# A GUI test program started without a display fails, says why, and names as
# failed every test it was to run: as a whole and with one test picked, as
# CTest runs it. A test GoogleTest marked skipped would pass CTest's skip
# pattern, "[  SKIPPED ]", which counts as not failed.
set -uo pipefail
program=$1
every=$("$program" --gtest_list_tests | awk '/^[^ ]/ {suite=$1} /^  / {print suite $1}')
[[ -n $every ]] || { echo "$program lists no tests"; exit 1; }
first=$(head -n 1 <<<"$every")
status=0
for filter in '*' "$first"; do
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --gtest_filter="$filter" 2>&1)
  code=$?
  expected=$([[ $filter == '*' ]] && echo "$every" || echo "$first")
  failed=$(sed -n 's/^\[  FAILED  \] \([^:]*\): not run, the toolkit did not start$/\1/p' <<<"$output")
  if ((code == 0)); then
    echo "--gtest_filter=$filter: exit status 0 without a display"; status=1
  fi
  if ! grep -q '^The toolkit did not start (' <<<"$output"; then
    echo "--gtest_filter=$filter: no reason given"; status=1
  fi
  if grep -qF '[  SKIPPED ]' <<<"$output"; then
    echo "--gtest_filter=$filter: a test told as skipped"; status=1
  fi
  if [[ $(sort <<<"$failed") != $(sort <<<"$expected") ]]; then
    echo "--gtest_filter=$filter: the tests told as failed are not the tests it was to run"; status=1
  fi
  ((status == 0)) || { echo "$output" | head -n 20; exit 1; }
done
echo "$(wc -l <<<"$every") tests, each told as failed; exit status $code"
