#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to CTest: try ./test.sh -R Brush.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/scripts/setup.sh"

install_packages play test
build_and_test release all "$@"
