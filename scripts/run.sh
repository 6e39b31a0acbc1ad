#!/usr/bin/env bash
# The main job: sets up the machine, builds, and starts the host program on a scene
# (examples/timber-frame.json by default) with the plug-in module when one is built.
# Without a display the host runs offscreen in check mode: it loads the scene and the
# module, prints a summary and exits.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

scene="${1:-$root/examples/timber-frame.json}"
build="${VANTREL_RUN_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)"

args=("$scene")
if [ -f "$build/Vantrel.so" ]; then
  args+=(--plugin "$build/Vantrel.so")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  QT_QPA_PLATFORM=offscreen exec "$build/sylvor-sim" --check "${args[@]}"
fi
exec "$build/sylvor-sim" "${args[@]}"
