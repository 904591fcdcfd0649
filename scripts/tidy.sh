#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the library, the desktop host and the tools: scripts/tidy.sh [PATH...]
#
# With paths, only over those files and folders. JOBS limits how many are checked at once.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/setup.sh"
cd "$root"

(($#)) || set -- App mod desktop tools
install_packages play tidy
configure release
build release layout_grammar

step "Checking $*"
find "$@" -name '*.cpp' -print0 |
  xargs -0 -P "${JOBS:-$(nproc)}" -n 1 clang-tidy -p build/release --quiet --extra-arg=-fno-caret-diagnostics
