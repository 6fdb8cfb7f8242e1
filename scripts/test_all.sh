#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: every
# test of the full RelWithDebInfo build (GUI tests under virtual displays)
# and, beside them, the toolkit-free libraries' tests in a Debug build under
# AddressSanitizer and UndefinedBehaviorSanitizer, whose output follows
# theirs; the sanitizer build is clang's where clang is installed, and
# compiles the fuzz targets too. The worker thread's GUI tests under
# ThreadSanitizer are not run here: scripts/test_threads.sh runs them in a
# build of its own, kept out of this command for CI's time.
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
# the lowest priority: most of the time of those is the GUI tests taking a
# virtual display in turn, which leaves most processors idle.
(nice -n 19 cmake --build build/asan -j"$jobs" &&
  cd build/asan && nice -n 19 ctest --output-on-failure -j"$jobs") >build/asan.log 2>&1 </dev/null &
sanitizer=$!

# The GUI tests take their display one at a time (their windows would cover
# each other and they share its clipboard), so they are dealt out over a few
# virtual displays, each with a CTest of its own; the first also runs every
# other test. Tests go by their numbers in the full list, one to each display
# in turn, so that the long tests of one program spread over all of them.
displays=3
list=$(cd build/test && ctest -N)
gui=($(sed -n 's/^ *Test *#\([0-9]*\): [a-z0-9_]*_gui\..*/\1/p' <<<"$list"))
rest=($(sed -n 's/^ *Test *#\([0-9]*\): .*/\1/p' <<<"$list" | grep -vxF -f <(printf '%s\n' "${gui[@]}")))
share=()
for ((d = 0; d < displays; ++d)); do share[d]=""; done
share[0]=$(IFS=,; echo "${rest[*]}")
for ((k = 0; k < ${#gui[@]}; ++k)); do
  d=$((k % displays))
  share[d]+="${share[d]:+,}${gui[k]}"
done
# Free display numbers, found before any is taken, so that no two servers
# race for one.
numbers=()
for ((n = 99; ${#numbers[@]} < displays; ++n)); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || numbers+=("$n")
done
# Xvfb resets when its last client has gone, which it does between any two
# GUI tests, and a connection that comes during the reset is refused: with
# -noreset the display takes every connection while the tests run. Each
# display's CTest keeps its whole output in build/tests-N.full.log: the three
# share one Testing/Temporary, where each would write over the others' log.
gui_tests() {
  (cd build/test && xvfb-run -n "${numbers[$1]}" -s "-screen 0 1600x1200x24 -noreset" \
    ctest --output-on-failure -j"$jobs" -I "0,0,0,${share[$1]}" -O "../tests-$1.full.log" </dev/null)
}
# The first display's tests are shown as they run, the others' after them.
pids=()
for ((d = 1; d < displays; ++d)); do
  [[ -n ${share[d]} ]] || continue
  gui_tests "$d" >"build/tests-$d.log" 2>&1 &
  pids[d]=$!
done

status=0
echo "== full build: every test, the GUI tests on $displays displays =="
gui_tests 0 || status=1
for ((d = 1; d < displays; ++d)); do
  [[ -n ${pids[d]:-} ]] || continue
  echo "== full build: the GUI tests of display $((d + 1)) =="
  if wait "${pids[d]}"; then
    tail -n 3 "build/tests-$d.log"
  else
    cat "build/tests-$d.log"
    status=1
  fi
done
echo "== sanitizer build: toolkit-free tests =="
if wait "$sanitizer"; then
  tail -n 3 build/asan.log
else
  cat build/asan.log
  status=1
fi
exit $status
