#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try ./run.sh --help.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/scripts/setup.sh"

install_packages play
# The tests stay out of a first build, so that playing needs none of their packages.
[[ -f $root/build/release/build.ninja ]] || configure release RUBITINT_TESTS=OFF
build release game
exec "$root/build/release/bin/rubitint" "$@"
