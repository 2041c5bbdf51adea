#!/usr/bin/env bash
# The physics step of the WebAssembly build against the desktop build, on the
# same table in one sitting: the same headless run (the table opened from
# the title, the simulated player dropping coins until the pile is the
# natural one, about 500 coins) under node and natively, in turn, REPEAT
# times each, on one core. Prints each run's mean step time and the medians
# and their ratio.
#
#   bench/browser-step.sh [REPEAT] [SECONDS] [CORE]   (defaults 3, 150, 12)
#
# Needs scripts/web's build (build-web/game/src/app/zorvex-node.js) and an
# optimised desktop build (scripts/play's, build/release).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
REPEAT="${1:-3}" SECONDS_OF_PLAY="${2:-150}" CORE="${3:-12}"
NODE_GAME="${ZORVEX_WEB_OUT:-$ROOT/build-web}/game/src/app/zorvex-node.js"
NATIVE_GAME="${ZORVEX_PLAY_BUILD_DIR:-$ROOT/build/release}/src/app/zorvex"
for program in "$NODE_GAME" "$NATIVE_GAME"; do
  [ -e "$program" ] || { echo "browser-step: $program is missing (scripts/web, scripts/play build them)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
flags=(--headless --scene MainGame --autoplay --seed 7 --seconds "$SECONDS_OF_PLAY")

run() { # name command...
  local name="$1"; shift
  local data="$work/data-$name-$RANDOM"
  mkdir -p "$data"
  taskset -c "$CORE" "$@" "${flags[@]}" --data-dir "$data" --stats "$work/$name.json" >/dev/null 2>&1
  python3 - "$work/$name.json" "$name" <<'EOF'
import json, sys
stats = json.load(open(sys.argv[1]))
print(f"{sys.argv[2]:7s} {stats['stepMsMean']:.3f} ms a step (p95 {stats['stepMsP95']:.3f}), "
      f"{stats['physicsSteps']} steps, {stats['coinsOnTable']} coins on the table at the end, "
      f"{stats['mostCoinsOnTable']} at most")
EOF
  python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['stepMsMean'])" "$work/$name.json" >>"$work/$name.means"
}

for ((i = 1; i <= REPEAT; ++i)); do
  run wasm node --no-experimental-fetch "$NODE_GAME"
  run native "$NATIVE_GAME"
done
python3 - "$work/wasm.means" "$work/native.means" <<'EOF'
import statistics, sys
wasm = statistics.median(float(x) for x in open(sys.argv[1]))
native = statistics.median(float(x) for x in open(sys.argv[2]))
print(f"median: wasm {wasm:.3f} ms, native {native:.3f} ms, ratio {wasm / native:.2f}")
EOF
