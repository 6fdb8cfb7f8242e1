#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# toolkit-free libraries' tests in a Debug build under AddressSanitizer and
# UndefinedBehaviorSanitizer, then every test of the full RelWithDebInfo build
# (GUI tests under a virtual display); besides, the toolkit-free libraries
# and the fuzz targets are compiled, not run, by clang. The worker thread's
# GUI tests under ThreadSanitizer are not run here: scripts/test_threads.sh
# runs them in a build of its own, kept out of this command for CI's time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install_deps.sh
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j"$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUIL_CORE_ONLY=ON -DQUIL_SANITIZE=ON
cmake --build build/asan -j"$jobs"

# The toolkit-free libraries and the fuzz targets compiled by clang, not run:
# clang refuses some code that g++ takes, and the fuzz build of the README
# must keep building. Unoptimised and without debugging information, which
# compiles fastest, and at the lowest priority beside the tests, most of
# whose time is the GUI tests taking the one virtual display in turn.
clang_build=
if command -v clang++ >/dev/null; then
  (cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_C_COMPILER=clang \
     -DCMAKE_CXX_COMPILER=clang++ -DQUIL_FUZZ=ON -DQUIL_BUILD_TESTS=OFF -DQUIL_BUILD_BENCH=OFF &&
   nice -n 19 cmake --build build/clang -j"$jobs" --target fuzz_all quil_program_globals) \
    >build/clang.log 2>&1 </dev/null &
  clang_build=$!
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
echo "== sanitizer build: toolkit-free tests =="
(cd build/asan && ctest --output-on-failure -j"$jobs" </dev/null) || status=1
echo "== full build: every test =="
(cd build/test && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j"$jobs" </dev/null) || status=1
if [ -n "$clang_build" ]; then
  echo "== clang build: toolkit-free libraries and fuzz targets, compiled =="
  if wait "$clang_build"; then
    tail -n 1 build/clang.log
  else
    cat build/clang.log
    status=1
  fi
fi
exit $status
