#!/usr/bin/env bash
# Installs what is missing, builds, starts a lab of simulated devices on loopback and the tool
# pointed at it. Extra arguments go to the lab (for example --count 1000 or --fixture FILE).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
VORN_BUILD_DIR=$build "$root/scripts/build.sh"

port=${VORN_LAB_PORT:-37020}
onvif_port=${VORN_LAB_ONVIF_PORT:-37022}
lab_args=("$@")
# 200 VORN devices, and 8 with an ONVIF face: four ONVIF-only, four that speak both.
[ ${#lab_args[@]} -gt 0 ] || lab_args=(--count 200 --onvif-count 8)
"$build/bin/vorn-lab" --port "$port" --onvif "$onvif_port" "${lab_args[@]}" &
lab=$!
trap 'kill $lab 2>/dev/null || true' EXIT
sleep 0.5

# The tool talks only to the lab: no inquiry ever goes to the network's multicast group.
export VORN_DISCOVERY_TARGETS=127.0.0.1:$port
export VORN_ONVIF_TARGETS=127.0.0.1:$onvif_port
cd "$build/bin"
./VORNTool
