#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. As root the tests run in a
# private network namespace (loopback only, with a multicast route on it), so nothing leaves
# the machine; installing and building happen before, outside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
VORN_BUILD_DIR=$build "$root/scripts/build.sh"
run_tests=(ctest --test-dir "$build" --output-on-failure -j "$(nproc)")
if [ "$(id -u)" = 0 ] && command -v unshare >/dev/null; then
    exec unshare -n sh -c 'ip link set lo up && ip link set lo multicast on \
        && ip route add 224.0.0.0/4 dev lo && exec "$@"' tests "${run_tests[@]}"
fi
exec "${run_tests[@]}"
