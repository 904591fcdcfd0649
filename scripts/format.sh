#!/usr/bin/env bash
# Formats every C++ and Java source in place; with --check only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find . -path ./build -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.java' \) -print0 |
  xargs -0 -P "$(nproc)" -n 32 clang-format "${mode[@]}"
