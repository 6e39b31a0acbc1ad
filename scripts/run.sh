#!/usr/bin/env bash
# The main job: sets up the machine, builds, and starts the host program on a scene
# (examples/rafter-study.json by default: a rafter study from the window) with the plug-in
# module Vantrel.so.
# The run gets a folder of its own (build/release/run, VANTREL_RUN_DIR to choose another): a
# registry root, the host profile with the plug-in and its files installed in its plug-in folder
# and the stand-in software-manager library in the maker's program-data folder beside it, the
# model's project folder, and the simulated analysis program registered there, which the plug-in
# starts on demand. Without a display the host runs offscreen in check mode: it loads the scene
# and the plug-in, opens the plug-in's window, runs the scene's scripted steps if it has any
# (picks and box answers from the scene too), closes the window, prints a summary, the status
# view and the analysis program's log, and exits non-zero when a step found no widget, a box,
# dialog or file dialog found no answer or an answer no box, a pick found no pick or a pick no
# pick, or no study reached the analysis program. The run has the
# customer identity of an installed host, and its zoning requests go where the scene says, or,
# when it names no zoning service, reach no one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The scene is looked at before anything is set up or built. What is wrong inside it (a file
# that is no JSON, an unknown element) the host program says itself, naming the file, the line
# and the column.
scene="${1:-$root/examples/rafter-study.json}"
if [ ! -f "$scene" ] || [ ! -r "$scene" ]; then
  echo "scene file not found: $scene" >&2
  exit 2
fi

"$root/scripts/setup.sh"
build="${VANTREL_RUN_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target sylvor-sim Vantrel eskol-sim plugin-folder \
      VLSoftwareManager

run="${VANTREL_RUN_DIR:-$build/run}"
rm -rf "$run"
plugin_folder="$run/Profile/API.x64/Vantrel"
mkdir -p "$run/registry" "$plugin_folder" "$run/Eskol" "$run/EskolUser"
cp "$build/Vantrel.so" "$build/Vantrel.so.version" "$plugin_folder/"
cp -R "$build/plugin-folder/." "$plugin_folder/"
# A test may have the analysis program fail as planned (VANTREL_RUN_ESKOL_FAULTS: its plan file).
faults=()
if [ -n "${VANTREL_RUN_ESKOL_FAULTS:-}" ]; then
  faults=(--faults "$VANTREL_RUN_ESKOL_FAULTS")
fi
"$build/eskol-sim" --register --install "$run/Eskol" --user-folder "$run/EskolUser" \
      --registry-root "$run/registry" --log "$run/eskol-sim.log" "${faults[@]}"
export VANTREL_REGISTRY_ROOT="$run/registry"

# The customer identity of the host's installation, in its start program's registry key, as an
# installed host has it (the plug-in asks for a user name and an e-mail address only when one of
# them is missing there). The run's registry keeps a key's values in an INI file of its own.
identity="$run/registry/user/Sylvor/Sylvor start.conf"
mkdir -p "$(dirname "$identity")"
printf '[6.0]\nKunden_Company=%s\nKunden_User=%s\nKunden_Mail=%s\n' \
      "Charpentes Martin" "Camille Martin" "camille.martin@example.com" > "$identity"

# The software-manager library where the plug-in looks for it first, beside the host; the system's
# program-data folder, where the plug-in copies it, is the run's own. Neither may be written by
# other users, or the plug-in does not load the library.
manager="$run/Profile/API.x64/ProgramData/Vorlen/Software Manager"
mkdir -p "$manager" "$run/System/ProgramData"
cp "$build/softwaremanager/VLSoftwareManager.so" "$build/softwaremanager/VLSoftwareManager.so.version" "$manager/"
chmod -R go-w "$run/Profile" "$run/System"
export XDG_DATA_DIRS="${XDG_DATA_DIRS:-/usr/local/share:/usr/share}:$run/System/ProgramData"

# The model's analysis project, empty, where the plug-in looks for it first: the folder
# "Calcul statique" beside the model file, named after the model.
# A scene without a model file is the house's.
model="$({ grep -o '"file": *"[^"]*"' "$scene" || true; } | head -n 1 | sed 's/.*"\([^"]*\)"$/\1/')"
model_name="$(basename "${model:-House.3d}")"
model_name="${model_name%.*}"
mkdir -p "$run/Projects/Calcul statique"
printf '<?xml version="1.0"?>\n<EskolProject Name="%s" Version="6.3"><Project Name="%s"/></EskolProject>\n' \
      "$model_name" "$model_name" > "$run/Projects/Calcul statique/$model_name.eskol6"

args=("$scene" --plugin "$plugin_folder/Vantrel.so" --project-folder "$run")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  QT_QPA_PLATFORM=offscreen exec "$build/sylvor-sim" --check "${args[@]}" --analysis-log "$run/eskol-sim.log"
fi
exec "$build/sylvor-sim" "${args[@]}"
