#!/usr/bin/env bash
# Builds the core's fuzz targets with clang and the sanitizers, and runs each
# for a bounded time on a copy of its seed corpus.
#
#   scripts/fuzz.sh          30 seconds per target
#   scripts/fuzz.sh 300      five minutes per target
#
# LUMARO_FUZZ_SEED fixes libFuzzer's seed, so a run can be repeated; the test
# command sets it, and a run by hand without it explores afresh each time.
#
# The runs work in a temporary folder, so nothing is written into the repo.
# When a target finds a problem, that folder is kept and the crash file's
# path is printed with the command that replays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LUMARO_FUZZ_BUILD:-$root/build/fuzz}
seconds=${1:-30}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [seconds per target]" >&2
  exit 2
fi

# Target and the longest input it is given: a plan or a request holding one
# needs room for a few goals; any JSON text less; a goal sentence is read up
# to 240 characters, so a few thousand bytes cover cutting a longer one.
targets=(plan_read_fuzz:16384 plan_file_fuzz:16384 boundary_fuzz:16384 canonical_json_fuzz:8192 sentence_reader_fuzz:4096)
fuzz_dir=$root/core/fuzz

echo "== building the fuzz targets (clang, $build)"
if ! CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DLUMARO_FUZZ=ON -DLUMARO_SHELL=OFF \
  -DLUMARO_BENCH=OFF -DLUMARO_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null; then
  echo "FAILED: the fuzz build could not be configured."
  echo "0 passed, ${#targets[@]} failed"
  exit 1
fi
names=()
for entry in "${targets[@]}"; do names+=("${entry%%:*}"); done
if ! cmake --build "$build" -j"$(nproc)" --target "${names[@]}" >/dev/null; then
  echo "FAILED: the fuzz targets did not build (the compiler's messages are above)."
  echo "0 passed, ${#targets[@]} failed"
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/lumaro-fuzz.XXXXXX")
passed=0
failed=0
for entry in "${targets[@]}"; do
  target=${entry%%:*}
  max_len=${entry##*:}
  binary=$build/core/fuzz/$target
  corpus=$work/$target/corpus
  crashes=$work/$target/crashes
  log=$work/$target/fuzz.log
  mkdir -p "$corpus" "$crashes"
  cp "$fuzz_dir/corpus/$target/"* "$corpus/"

  # A target's own dictionary when it has one, else the plan's words.
  dict=$fuzz_dir/$target.dict
  [[ -f $dict ]] || dict=$fuzz_dir/plan.dict

  echo "== $target: $seconds s"
  status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$binary" "$corpus" -max_total_time="$seconds" -max_len="$max_len" -timeout=20 \
    -rss_limit_mb=2048 -dict="$dict" -artifact_prefix="$crashes/" \
    -print_final_stats=1 ${LUMARO_FUZZ_SEED:+-seed="$LUMARO_FUZZ_SEED"} >"$log" 2>&1 || status=$?
  if ((status == 0)); then
    passed=$((passed + 1))
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$log" | tail -1 || true
  else
    failed=$((failed + 1))
    crash=$(find "$crashes" -type f | head -1)
    echo "FAILED: $target found a problem (exit $status)."
    grep -E 'FUZZ PROPERTY FAILED|ERROR: (AddressSanitizer|libFuzzer)|runtime error|SUMMARY' "$log" | head -5 || true
    echo "  log:        $log"
    if [[ -n $crash ]]; then
      echo "  crash file: $crash"
      echo "  replay:     $binary $crash"
    fi
  fi
done

if ((failed == 0)); then rm -rf "$work"; fi
echo "$passed passed, $failed failed"
((failed == 0))
