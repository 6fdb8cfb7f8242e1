#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# toolkit-free libraries' tests in a Debug build under AddressSanitizer and
# UndefinedBehaviorSanitizer, then every test of the full RelWithDebInfo build
# (GUI tests under a virtual display). The worker thread's GUI tests under
# ThreadSanitizer are not run here: scripts/test_threads.sh runs them in a
# third build, kept out of this command for CI's time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j"$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUIL_CORE_ONLY=ON -DQUIL_SANITIZE=ON
cmake --build build/asan -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
echo "== sanitizer build: toolkit-free tests =="
(cd build/asan && ctest --output-on-failure -j"$jobs" </dev/null) || status=1
echo "== full build: every test =="
(cd build/test && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j"$jobs" </dev/null) || status=1
exit $status
