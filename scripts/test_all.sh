#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: every
# test of the full RelWithDebInfo build (GUI tests under a virtual display)
# and, beside them, the toolkit-free libraries' tests in a Debug build under
# AddressSanitizer and UndefinedBehaviorSanitizer, whose output follows
# theirs; the sanitizer build is clang's where
# clang is installed, and compiles the fuzz targets too. The worker thread's
# GUI tests under ThreadSanitizer are not run here: scripts/test_threads.sh
# runs them in a build of its own, kept out of this command for CI's time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j"$jobs"

# The toolkit-free libraries' tests under the sanitizers, built by clang
# where it is installed, which refuses some code that g++ takes (the full
# build is g++'s): with the fuzz targets of the README, compiled and linked
# there but not run, so that the fuzz build keeps building.
compilers=()
if command -v clang++ >/dev/null; then
  compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUIL_FUZZ=ON)
fi
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUIL_CORE_ONLY=ON -DQUIL_SANITIZE=ON "${compilers[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The sanitizer build and its tests go on beside the full build's tests, at
# the lowest priority: most of the time of those is the GUI tests taking the
# one virtual display in turn, which leaves most processors idle.
(nice -n 19 cmake --build build/asan -j"$jobs" &&
  cd build/asan && nice -n 19 ctest --output-on-failure -j"$jobs") >build/asan.log 2>&1 </dev/null &
sanitizer=$!

status=0
echo "== full build: every test =="
(cd build/test && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j"$jobs" </dev/null) || status=1
echo "== sanitizer build: toolkit-free tests =="
if wait "$sanitizer"; then
  tail -n 3 build/asan.log
else
  cat build/asan.log
  status=1
fi
exit $status
