#!/usr/bin/env bash
# A new player's first minute, in the real window on an X server of its own: starts the game with ./run.sh, rubs the
# first picture to completion with the mouse, goes on to the library and quits.
set -euo pipefail
[[ ${1:-} == --on-display ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 800x900x24' "$0" --on-display

root=$(dirname "$(realpath "$0")")/..
data=$(mktemp -d)
journal=$data/journal
"$root/run.sh" --data-dir "$data" --journal "$journal" --size 400x700 --scale 1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
  echo "play-first-picture: $*" >&2
  exit 1
}

count() { grep -sc "\"$1\"" "$journal" || true; }

# await TEXT [TIMES [SECONDS]]: true once the journal has the text that often.
await() {
  local deadline=$((SECONDS + ${3:-60}))
  until (($(count "$1") + 0 >= ${2:-1})); do
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $1"
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# One stroke to and fro over the whole picture, in rows closer together than the brush is wide.
rub() {
  local y moves=(mousemove --window "$window" 200 350 mousedown 1)
  for ((y = 140; y < 540; y += 8)); do
    moves+=(mousemove --window "$window" 12 "$y" mousemove --window "$window" 388 "$y")
    moves+=(mousemove --window "$window" 388 $((y + 4)) mousemove --window "$window" 12 $((y + 4)))
  done
  xdotool "${moves[@]}" mouseup 1
}

# The first start may have to build the game.
await started_picture 1 1200 || fail "no picture opened"
window=$(xdotool search --name '^Rubi Tint$')

# A stroke that begins while the screen is still fading in is ignored, so allow a few more than there are colours.
for ((stroke = 0; stroke < 12 && $(count game_picture_completed) == 0; ++stroke)); do
  done_before=$(count game_color_completed)
  rub
  await game_color_completed $((done_before + 1)) 5 || true
done
await game_picture_completed 1 5 || fail "the picture was not completed"
[[ -s $data/documents/sad3 ]] || fail "the replay was not stored"

xdotool mousemove --window "$window" 36 32 click 1
await library.icon || fail "the library shows no pictures"

kill -TERM "$game"
wait "$game" || fail "the game did not exit cleanly"
! grep -E '"(OnAssert|internal_error)"' "$journal" || fail "faults were reported"
echo "Played the first picture: $(count game_color_completed) colours in $stroke strokes."
