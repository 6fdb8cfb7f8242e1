#!/usr/bin/env bash
# The program and the GUI tests of the main window and the dialogs under
# AddressSanitizer and UndefinedBehaviorSanitizer, in build/window-asan; then
# the walks through the window that once ended the program abnormally,
# replayed by the window walker (../shared/repro/window-walk) under Xvfb and
# openbox. A walk passes when the program ends normally with nothing on its
# error stream from a sanitizer or a toolkit assertion, having written the
# stock and the settings files at its close. Closes of the window while the
# left button is held down on it (../shared/repro/close-while-held: on a piece
# of the plan, on the sash beside it, in a drag begun in the parts grid) pass
# the same way; a window deleted with the mouse captured shows as a toolkit
# assertion.
# The desktop libraries are not instrumented; the leaks known from inside
# them are left out by tests/mainwindow/lsan_suppressions.txt. Kept out of the
# test command for CI's time.
#
#   scripts/test_window_sanitizers.sh [jobs]
#
# QUIL_WALK_SEEDS="first count" walks that many new random walks of 300
# actions as well, from seed `first` on.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
walker=${QUIL_WALKER:-$PWD/../shared/repro/window-walk}

# The walker's tools besides.
scripts/install_deps.sh openbox xdotool wmctrl xclip imagemagick python3-xlib

cmake -S . -B build/window-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIL_SANITIZE=ON \
  -DQUIL_BUILD_BENCH=OFF
cmake --build build/window-asan -j"$jobs" --target quil mainwindow_gui_tests dialogs_gui_tests

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/mainwindow/lsan_suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for suite in mainwindow dialogs; do
  echo "== ${suite}_gui_tests =="
  (cd "build/window-asan/tests/$suite" &&
    xvfb-run -a -s "-screen 0 1600x1200x24" "./${suite}_gui_tests" </dev/null) || status=1
done

program=$PWD/build/window-asan/src/main/quil
base=$(mktemp -d /tmp/quil-walk-XXXXXX)
# The walker and the held-button repro copy their settings file into the
# program's folder as the user's own. Copied from a read-only tree it would
# stay read-only, and the program, which never replaces a file its user may
# not write, would ask at every close instead of writing it: they run from a
# writable copy.
held=${QUIL_HELD_REPRO:-$PWD/../shared/repro/close-while-held/repro.sh}
mkdir -p "$base/repro"
cp -r "$walker" "$base/repro/window-walk"
cp -r "$(dirname "$held")" "$base/repro/close-while-held"
chmod -R u+w "$base/repro"
walker=$base/repro/window-walk
held=$base/repro/close-while-held/$(basename "$held")
# One walk under its own virtual screen with a window manager: the walker's
# result, the program's error stream and the files every close writes.
walk() {
  local tag=$1
  shift
  local result
  touch "$base/$tag.start"
  result=$(xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
      openbox --sm-disable >/dev/null 2>&1 &
      wm=$!
      sleep 1
      WALK_DISPLAY=$DISPLAY /usr/bin/python3 "$@" | tail -n 1
      kill $wm' walk "$walker/walk.py" "$@" --tag "$tag" </dev/null)
  local stderr="$base/runs/$tag/stderr.txt"
  # The walker takes a slow but normal end (exit status 0, reached after its
  # 15 s wait for an answer) for a crash; and it kills a program that does
  # not end within 10 s of its window's close, which it counts as no failure.
  case $result in None | *"rc=0"*) ;; *) result="failed: $result" ;; esac
  if [ "${result#failed}" != "$result" ] || grep -q 'killed, rc=' "$base/runs/$tag/events.txt" ||
    grep -Eq 'Sanitizer|runtime error:|toolkit assertion' "$stderr"; then
    echo "walk $tag: FAILED ($result), see $base/runs/$tag"
    grep -E -A12 'Sanitizer|runtime error:|toolkit assertion' "$stderr" | head -n 40 || true
    return 1
  fi
  # The program ended normally: by its close, which writes the stock and the
  # settings (the walker's HOME is its Documents folder).
  local folder=$base/h/$tag/tarsel/quillon file
  for file in stock.xml settings/technical.xml settings/interface.xml; do
    if [ ! "$folder/$file" -nt "$base/$tag.start" ]; then
      echo "walk $tag: FAILED ($file not written at the close), see $base/runs/$tag"
      return 1
    fi
  done
  echo "walk $tag: passed"
}
export WALK_PROGRAM=$program WALK_BASE=$base
for name in crash-right-click-while-closing crash-stock-grid-read-at-close assert-technical-ok-twice \
  crash-close-during-run-info-box statistics-showmodal-twice-window-cannot-close; do
  # The walks name the files they chose under the walker's default folder.
  sed "s#/tmp/window-walk/out#$base/out#g" "$walker/$name.jsonl" >"$base/$name.jsonl"
  walk "$name" replay --actions "$base/$name.jsonl" || status=1
done
# The repro under its own virtual screen with a window manager: it prints the
# program's error stream, its exit status and the program's folders.
held_close() {
  local where=$1 out folder file
  out=$(xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
      openbox --sm-disable >/dev/null 2>&1 &
      wm=$!
      sleep 1
      QUIL=$0 "$1" "$2"
      kill $wm' "$program" "$held" "$where" </dev/null 2>&1)
  if ! grep -q '^exit status 0$' <<<"$out" || grep -Eq 'Sanitizer|runtime error:|toolkit assertion' <<<"$out"; then
    echo "held button, $where: FAILED"
    grep -v -e '^total' -e '^[-d]r' <<<"$out" | head -n 40
    return 1
  fi
  # Written at the close: after the parts file the repro saves before its run.
  folder=$(sed -n 's#^\(/.*/tarsel/quillon\):$#\1#p' <<<"$out")
  for file in stock.xml settings/technical.xml settings/interface.xml; do
    if [ -z "$folder" ] || [ ! "$folder/$file" -nt "$folder/../../parts.xml" ]; then
      echo "held button, $where: FAILED ($file not written at the close), see $folder"
      return 1
    fi
  done
  echo "held button, $where: passed"
}
for where in diagram sash grid; do
  held_close "$where" || status=1
done
if [ -n "${QUIL_WALK_SEEDS:-}" ]; then
  read -r first count <<<"$QUIL_WALK_SEEDS"
  for ((seed = first; seed < first + count; ++seed)); do
    walk "seed$seed" run --seed "$seed" --n 300 || status=1
  done
fi
exit $status
