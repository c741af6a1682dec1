#!/usr/bin/env bash
# Configures and builds the whole project into build/ (or $VORN_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
# Test and demo builds trust the lab's test maker key, so the lab's devices show as certified, and
# the lab's test update key, so the lab's update server can be checked against. Both secret halves
# are in the repository: a release names the maker's real update key in $VORN_UPDATE_PUBLIC_KEY.
maker_key=$(tr -d '[:space:]' < "$root/lab/maker/test-maker-key.pub")
update_key=${VORN_UPDATE_PUBLIC_KEY:-$(tr -d '[:space:]' < "$root/lab/update/test-key.pub")}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORN_MAKER_PUBLIC_KEYS="$maker_key" \
        -DVORN_UPDATE_PUBLIC_KEY="$update_key" >/dev/null
elif ! grep -q "^VORN_MAKER_PUBLIC_KEYS:STRING=$maker_key\$" "$build/CMakeCache.txt" \
    || ! grep -q "^VORN_UPDATE_PUBLIC_KEY:STRING=$update_key\$" "$build/CMakeCache.txt"; then
    cmake -B "$build" -DVORN_MAKER_PUBLIC_KEYS="$maker_key" -DVORN_UPDATE_PUBLIC_KEY="$update_key" >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
