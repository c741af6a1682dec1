#!/usr/bin/env bash
# Installs the Debian package with dpkg into a scratch root (the machine itself is not changed),
# checks that this machine has every package it depends on, runs the installed programs (the
# version of each, `vorn discover` against `vorn-lab` on loopback, VORNTool offscreen until its
# window shows), checks that nothing was written beside the programs, then purges the package and
# finds nothing of it left. As root it runs in a private network namespace (loopback only).
#   bash scripts/package-test.sh [PACKAGE.deb]     (default: the one scripts/package.sh built)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
deb=${1:-$(ls "$build"/package/vorn-tool_*_amd64.deb)}
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")

if [ "$(id -u)" = 0 ] && [ -z "${VORN_ISOLATED:-}" ] && command -v unshare >/dev/null; then
    exec unshare -n env VORN_ISOLATED=1 sh -c 'ip link set lo up && exec "$@"' package-test bash "$0" "$deb"
fi

fail() { echo "package-test: $*" >&2; exit 1; }
version=$(dpkg-deb -f "$deb" Version)
package=$(dpkg-deb -f "$deb" Package)

# Every dependency is already installed here: apt would install this package and nothing else.
installs=$(apt-get -s -o Debug::NoLocking=1 --no-install-recommends install "$deb" 2>&1 | grep '^Inst ' || true)
[ "$(printf '%s\n' "$installs" | grep -c .)" = 1 ] && printf '%s' "$installs" | grep -q "^Inst $package " \
    || fail "dependencies missing on this machine: $installs"

scratch=$(mktemp -d /tmp/vorn-package-test.XXXXXX)
lab=""
cleanup() {
    [ -n "$lab" ] && kill "$lab" 2>/dev/null && wait "$lab" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
target=$scratch/root
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$scratch/home" "$scratch/run"
touch "$target/var/lib/dpkg/status"
chmod 700 "$scratch/run"
asroot=()
[ "$(id -u)" = 0 ] || asroot=(fakeroot)
dpkg_root=("${asroot[@]}" dpkg --root="$target" --force-not-root --force-depends --log=/dev/null)
# Its dependencies are this machine's (checked above), not the scratch root's.
"${dpkg_root[@]}" -i "$deb" > "$scratch/dpkg.log" 2>&1 || fail "dpkg could not install $deb: $(cat "$scratch/dpkg.log")"
installed_files() { (cd "$target" && find . -path ./var -prune -o -print | sort); }
before=$(installed_files)

# The installed programs, with their settings, lock and lab state in the scratch folder.
bin=$target/usr/bin
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_CONFIG_DIRS=$scratch/xdg \
    XDG_DATA_HOME=$scratch/home/.local/share XDG_RUNTIME_DIR=$scratch/run TMPDIR=$scratch \
    VORN_KNOWN_DEVICES_FILE=- LANG=C.UTF-8 LC_ALL=C.UTF-8
for program in VORNTool vorn vorn-lab vorn-services; do
    [ -x "$bin/$program" ] || fail "$program is not installed in /usr/bin"
    shown=$(QT_QPA_PLATFORM=offscreen "$bin/$program" --version)
    [ "$shown" = "$program $version" ] || fail "$program --version printed '$shown', not '$program $version'"
done

fixture=$target/usr/share/vorn-tool/lab/fixtures/sample.json
"$bin/vorn-lab" --port 0 --fixture "$fixture" > "$scratch/lab.out" < /dev/null &
lab=$!
for _ in $(seq 100); do grep -q 'devices on' "$scratch/lab.out" && break; sleep 0.1; done
port=$(sed -n 's/^vorn-lab: .* devices on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$scratch/lab.out")
[ -n "$port" ] || fail "vorn-lab did not start: $(cat "$scratch/lab.out")"
export VORN_DISCOVERY_TARGETS=127.0.0.1:$port
expected=$(grep -c '"serialNumber"' "$fixture")
found=$("$bin/vorn" discover --format csv | tail -n +2 | grep -c . || true)
[ "$found" = "$expected" ] || fail "vorn discover found $found devices of the lab's $expected"

# The window: the skin and style plugins and the translations are found from /usr/bin, and the
# main window shows on a screen large enough that no question about the display is asked.
cat > "$scratch/screen.json" <<'JSON'
{ "screens": [ { "name": "test", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96 } ] }
JSON
# Started as the desktop entry starts it.
command=$(sed -n 's/^Exec=//p' "$target/usr/share/applications/com.vorn.vorntool.desktop")
[ "$command" = VORNTool ] || fail "the desktop entry runs '$command'"
PATH=$bin:$PATH QT_QPA_PLATFORM="offscreen:configfile=$scratch/screen.json" QT_LOGGING_RULES="vorn.startup.info=true" \
    timeout 60 "$command" > "$scratch/tool.out" 2>&1 &
tool=$!
for _ in $(seq 300); do grep -q 'main window shown' "$scratch/tool.out" && break; sleep 0.1; done
kill "$tool" 2>/dev/null || true
wait "$tool" 2>/dev/null || true
grep -q 'LoadSkin = CommonSkin Success' "$scratch/tool.out" && grep -q 'main window shown' "$scratch/tool.out" \
    || fail "VORNTool did not show its window: $(cat "$scratch/tool.out")"
kill "$lab" 2>/dev/null; wait "$lab" 2>/dev/null || true
lab=""

after=$(installed_files)
[ "$before" = "$after" ] || fail "files appeared or vanished beside the programs: $(diff <(echo "$before") <(echo "$after") || true)"

"${dpkg_root[@]}" --purge "$package" > "$scratch/dpkg.log" 2>&1 || fail "dpkg could not purge $package: $(cat "$scratch/dpkg.log")"
left=$(cd "$target" && find . -path ./var -prune -o ! -type d -print)
[ -z "$left" ] || fail "left after purge: $left"
echo "package-test: $package $version installed, ran and purged cleanly"
