#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan, UBSan) and runs every fuzz target over its seeds.
#   scripts/fuzz.sh [SECONDS | runs=N]   each target for SECONDS (default 60), or for N inputs
# Seeds: tests/fuzz/seeds/<Name>/ and the shipped files that tests/fuzz/seeds/<Name>.txt lists.
# New inputs go to build-fuzz/corpus/<Name>/, findings to build-fuzz/findings/<Name>/. Prints one
# line per target and fails when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${1:-60}
case "$budget" in
  runs=[0-9]*) limit=(-runs="${budget#runs=}" -max_total_time=120) ;;
  [0-9]*) limit=(-max_total_time="$budget") ;;
  *) echo "usage: scripts/fuzz.sh [SECONDS | runs=N]" >&2; exit 2 ;;
esac

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "${JORVEL_FUZZ_JOBS:-$(nproc)}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=0
printf '%-16s %12s %9s\n' target inputs findings
for source in tests/fuzz/*Fuzz.cpp; do
  target=$(basename "$source" .cpp)
  name=${target%Fuzz}
  corpus=build-fuzz/corpus/$name
  findings=build-fuzz/findings/$name
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  [ -d "tests/fuzz/seeds/$name" ] && cp -r "tests/fuzz/seeds/$name/." "$corpus/"
  if [ -f "tests/fuzz/seeds/$name.txt" ]; then
    while read -r pattern; do
      [ -z "$pattern" ] && continue
      for file in $pattern; do [ -f "$file" ] && cp "$file" "$corpus/shipped-$(echo "$file" | tr / _)"; done
    done < "tests/fuzz/seeds/$name.txt"
  fi
  log=build-fuzz/findings/$name.log
  status=0
  "build-fuzz/tests/fuzz/$target" "$corpus" "${limit[@]}" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  found=$(find "$findings" -maxdepth 1 -type f | wc -l)
  if [ "$status" -ne 0 ] && [ "$found" -eq 0 ]; then found=1; fi
  printf '%-16s %12s %9s\n' "$name" "${inputs:-?}" "$found"
  if [ "$found" -ne 0 ]; then
    failed=1
    echo "  see $log and $findings/" >&2
  fi
done
exit "$failed"
