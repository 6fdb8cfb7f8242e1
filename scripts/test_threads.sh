#!/usr/bin/env bash
# The GUI tests of the worker thread (Start, Cancel, a thread that cannot
# start, closing during a run and the close handler) under ThreadSanitizer,
# in build/tsan. The desktop libraries are not instrumented; their internals
# are left out by tests/mainwindow/tsan_suppressions.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIL_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_C_FLAGS=-fsanitize=thread \
  -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
cmake --build build/tsan -j"$jobs" --target mainwindow_gui_tests
export TSAN_OPTIONS="halt_on_error=1 report_signal_unsafe=0 suppressions=$PWD/tests/mainwindow/tsan_suppressions.txt"
cd build/tsan/tests/mainwindow
xvfb-run -a -s "-screen 0 1600x1200x24" ./mainwindow_gui_tests \
  --gtest_filter='gui_results_test.start_*:gui_results_test.cancel_*:gui_results_test.a_worker_*:gui_results_test.an_ended_*:gui_results_test.closing_*:gui_close_test.*' </dev/null
