#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS (600 by default), three at a time, each on one core:
#
#     tools/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS 0 only replays the corpus in fuzz/corpus, kept crashes included. A run starts from that corpus and what
# earlier runs added in build/fuzz/corpus; what breaks lands in build/fuzz/findings/<target>, the log in
# build/fuzz/logs/<target>.log. The table at the end is made from the logs.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(json formula markup frames manifest tables bundles record job chat pushes mail store activity replays
    servers player reply)
parallel=${FUZZ_JOBS:-3}

# Clang and its fuzzing runtime, beside what every build needs.
install_missing_packages
install_missing_packages clang-16 libclang-rt-16-dev
CMAKE_BUILD_PARALLEL_LEVEL=${BUILD_JOBS:-3} build fuzz "${targets[@]/#/fuzz_}"

mkdir -p build/fuzz/logs
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

run() {
    local target=$1 log=build/fuzz/logs/$1.log
    local program=build/fuzz/fuzz_$target seeds=fuzz/corpus/$target
    if ((seconds == 0)); then
        "$program" -runs=0 "$seeds" >"$log" 2>&1
        return
    fi
    local corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target/ words=()
    mkdir -p "$corpus" "$findings"
    [[ -f fuzz/$target.dict ]] && words=(-dict="fuzz/$target.dict")
    # The readers log what they refuse on standard error; -close_fd_mask=2 keeps only the fuzzer's own report.
    "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -close_fd_mask=2 \
        "${words[@]}" -artifact_prefix="$findings" "$corpus" "$seeds" >"$log" 2>&1
}

failed=()
pids=()
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= parallel)); do
        wait -n || true
    done
    echo "fuzz_$target: ${seconds}s"
    run "$target" &
    pids+=("$!:$target")
done
for entry in "${pids[@]}"; do
    wait "${entry%%:*}" || failed+=("${entry#*:}")
done

printf '\n%-9s %12s %8s %8s %7s %s\n' target executions coverage features corpus findings
for target in "${targets[@]}"; do
    log=build/fuzz/logs/$target.log
    runs=$(grep -aoP 'stat::number_of_executed_units: \K[0-9]+' "$log" || grep -aoP '^#\K[0-9]+(?=\s+DONE)' "$log" || echo -)
    last=$(grep -aE '^#[0-9]+\s+(DONE|INITED|REDUCE|NEW|pulse)' "$log" | tail -1 || true)
    cov=$(grep -aoP 'cov: \K[0-9]+' <<<"$last" || echo -)
    ft=$(grep -aoP 'ft: \K[0-9]+' <<<"$last" || echo -)
    corp=$(grep -aoP 'corp: \K[0-9]+' <<<"$last" || echo -)
    found=0
    # A replay makes no findings folder.
    [[ ! -d build/fuzz/findings/$target ]] || found=$(find "build/fuzz/findings/$target" -type f | wc -l)
    printf '%-9s %12s %8s %8s %7s %s\n' "$target" "$runs" "$cov" "$ft" "$corp" "$found"
done

if ((${#failed[@]})); then
    echo "Broke: ${failed[*]} (see build/fuzz/logs)" >&2
    exit 1
fi
