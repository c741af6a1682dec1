#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs; quiet and quick when all are present.
set -euo pipefail
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-svg-dev qt6-5compat-dev qt6-translations-l10n libgl-dev
    libjsoncpp-dev libqrencode-dev libsodium-dev zbar-tools
    fonts-dejavu-core fonts-noto-cjk fonts-droid-fallback poppler-utils
    xvfb xauth iproute2 python3
    dpkg-dev fakeroot file lintian desktop-file-utils appstream scdoc
    onvif-tools
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" = 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
