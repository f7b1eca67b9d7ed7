#!/usr/bin/env bash
# Installs, with apt, the Debian packages that building, running and testing Tolvane need,
# but only those that are missing. Runs as root, or through sudo otherwise.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev fonts-ipafont-gothic libbenchmark-dev clang libclang-rt-dev
    qt6-svg-dev locales desktop-file-utils appstream groff-base xvfb x11-utils dpkg-dev
    poppler-utils qpdf lintian qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    shared-mime-info libnlopt-dev pkg-config libsndfile1-dev libaubio-dev libfftw3-dev
    qt6-multimedia-dev libpulse-dev pulseaudio pulseaudio-utils python3 fluidsynth fluid-soundfont-gm "$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
