#!/usr/bin/env bash
# Checks that every include in src/ follows the floors of the house:
#
#   app  ->  scenes  ->  game  ->  engine
#
# and, inside the engine, from the top floor down:
#
#   services                 window, platform services, stand-in providers
#   ui                       screen images, controls, pointer routing
#   physics  render  audio   side by side: none includes another
#   core  sequence  platform the ground floor, one unit
#
# and, inside the game, from the top floor down:
#
#   game (its own files)     the reset of every class-wide value
#   bonus  betgame           side by side: neither includes the other
#   slot                     the slot machine
#   lottery                  the lottery manager, the first lottery, the banners
#   table                    the coin feeder, the pusher, the sensors
#   presentation             displays, music, fade, title, menu, adverts
#   state                    the shared values, saves, handles, counts
#
# A folder may include its own floor's ground (the three ground folders
# include each other) and any floor below it, never one above it or a
# sibling. Prints every offending include and exits 1 if there is one.
set -euo pipefail
src="${1:?usage: check_layers.sh SRC_DIR}"

floor_of() {
  case "$1" in
    engine/core | engine/sequence | engine/platform) echo 0 ;;
    engine/physics | engine/render | engine/audio) echo 1 ;;
    engine/ui) echo 2 ;;
    engine/services) echo 3 ;;
    game/state) echo 10 ;;
    game/presentation) echo 11 ;;
    game/table) echo 12 ;;
    game/lottery) echo 13 ;;
    game/slot) echo 14 ;;
    game/bonus | game/betgame) echo 15 ;;
    game) echo 16 ;;
    scenes) echo 20 ;;
    app) echo 30 ;;
    *) echo -1 ;;
  esac
}

# The folder a path belongs to: engine/<floor> inside the engine, game/<floor>
# inside the game (game itself for the game's own files), else the top folder.
folder_of() {
  local path="$1"
  case "$path" in
    engine/*) echo "$path" | cut -d/ -f1-2 ;;
    game/*/*) echo "$path" | cut -d/ -f1-2 ;;
    *) echo "$path" | cut -d/ -f1 ;;
  esac
}

allowed() {
  local from="$1" to="$2"
  [ "$from" = "$to" ] && return 0
  local f t
  f=$(floor_of "$from")
  t=$(floor_of "$to")
  [ "$f" -lt 0 ] || [ "$t" -lt 0 ] && return 1
  [ "$f" -eq 0 ] && [ "$t" -eq 0 ] && return 0  # the ground floor is one unit
  [ "$t" -lt "$f" ]
}

bad=0
while IFS= read -r -d '' file; do
  from=$(folder_of "${file#"$src"/}")
  while IFS= read -r target; do
    to=$(folder_of "$target")
    if ! allowed "$from" "$to"; then
      echo "${file#"$src"/}: includes $target ($from may not include $to)"
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$bad" -ne 0 ]; then
  echo "check_layers: includes break the floors (see docs/architecture.md)" >&2
  exit 1
fi
echo "check_layers: every include follows the floors"
