#!/bin/bash
# run_fuzz.sh <fuzz build folder> <target> <seconds> [more libFuzzer options]
# Runs one fuzz target for the given time from a corpus seeded with the
# files of the tree that the target reads. The corpus grows in
# <build>/fuzz_corpus/<target>; crashes, leaks and slow inputs are written to
# <build>/fuzz_findings/<target>/.
set -eu
build=$(cd "$1" && pwd)
target=$2
seconds=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
data="$here/../data"
corpus="$build/fuzz_corpus/$target"
findings="$build/fuzz_findings/$target"
mkdir -p "$corpus" "$findings"
cp "$here/seeds/$target/"* "$corpus/" 2>/dev/null || true
extra=()
case $target in
# A line of the CSV readers may hold 9,998 bytes: the seeds hold lines at
# that limit, and the inputs may be as long as such files from the start
# (libFuzzer otherwise lets their length grow slowly from a few bytes).
parts_csv) cp "$data/model/hostile/"*.csv "$corpus/"; extra=(-len_control=0) ;;
parts_xml) cp "$data/model/legacy_parts.xml" "$corpus/" ;;
stock) cp "$data/model/legacy_stock.xml" "$corpus/" ;;
project) cp "$data/model/hostile/"*.xml "$data/model/legacy_parts.xml" "$corpus/" ;;
interface_settings) cp "$data/app/"*.xml "$corpus/" ;;
esac
# A file the program reads is at most a few megabytes of interest; inputs of
# 64 kB keep the runs fast. 2 GB is far above what any input may take.
exec "$build/tests/fuzz/fuzz_$target" "$corpus" -max_total_time="$seconds" -max_len=65536 -timeout=20 \
    -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 "${extra[@]}" "$@"
