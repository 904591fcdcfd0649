#!/usr/bin/env bash
# Fuzzes the code that reads outside data: scripts/fuzz.sh [--seconds N] [TARGET...]
#
# A target is the lower-case NAME of a tests/fuzz/NAMEFuzzer.cpp. Without one, all run in turn, five minutes each.
# build/fuzz/runs/TARGET keeps the corpus for the next run, the log and any input that failed. To replay that input:
#
#     build/fuzz/bin/fuzz-TARGET FILE
#
# Once it is mended, add the case to the ordinary tests. With -runs=0 -print_coverage=1 and the corpus in place of FILE,
# the program lists the functions that it reaches.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/setup.sh"

seconds=300
if [[ ${1:-} == --seconds ]]; then
  seconds=$2
  shift 2
fi
targets=("$@")
(($#)) || mapfile -t targets < <(basename -s Fuzzer.cpp "$root"/tests/fuzz/*Fuzzer.cpp | tr '[:upper:]' '[:lower:]')

install_packages play test fuzz
configure fuzz
for target in "${targets[@]}"; do build fuzz "fuzz-$target"; done

options=(-max_total_time="$seconds" -len_control=10 -timeout=30 -rss_limit_mb=4096)
# Leaks are looked for once, at the end: with a Java VM in the process a search after each input takes too long.
options+=(-detect_leaks=0)
# Weighing the inputs takes longer than running them when each reaches as much code as a whole screen does.
options+=(-entropic=0)
# The targets write files by the million, which need not reach a disk.
[[ ! -w /dev/shm ]] || export TMPDIR=/dev/shm

status=0
for target in "${targets[@]}"; do
  run=$root/build/fuzz/runs/$target
  mkdir -p "$run/corpus"
  step "Fuzzing $target for $seconds s"
  if "$root/build/fuzz/bin/fuzz-$target" "${options[@]}" -artifact_prefix="$run/" "$run/corpus" &>"$run/log"; then
    grep -a DONE "$run/log"
  else
    tail -n 60 "$run/log"
    status=1
  fi
done
exit $status
