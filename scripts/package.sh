#!/usr/bin/env bash
# Builds the Debian package build/package/vorn-tool_<version>_amd64.deb from the build tree and
# checks it: the desktop entry (desktop-file-validate), the AppStream metainfo (appstreamcli,
# offline) and the whole package (lintian, failing on any error or warning). Installs what is
# missing and builds first, unless --no-build (the test suite's run, after the build).
# The last line printed is the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORN_BUILD_DIR:-$root/build}
if [ "${1:-}" != --no-build ]; then
    "$root/scripts/install-deps.sh"
    VORN_BUILD_DIR=$build "$root/scripts/build.sh"
fi

desktop-file-validate "$root/packaging/com.vorn.vorntool.desktop"
appstreamcli validate --no-net --pedantic --explain "$build/packaging/com.vorn.vorntool.metainfo.xml" >/dev/null \
    || appstreamcli validate --no-net --pedantic --explain "$build/packaging/com.vorn.vorntool.metainfo.xml"

out=$build/package
rm -f "$out"/vorn-tool_*.deb
(cd "$build" && cpack --config CPackConfig.cmake -B "$out" >/dev/null)
deb=$(ls "$out"/vorn-tool_*_amd64.deb)

# No tag is overridden: an error or a warning fails the build of the package.
lintian --fail-on error,warning "$deb"
echo "$deb"
