#!/usr/bin/env bash
# Installs what building, running and testing Quelvara needs on Debian 12 (as root, or
# through sudo for a normal user). Packages already present are left alone.
set -euo pipefail
# Qt 5 and Qt 6 (the build with -DQUELVARA_QT=6; Qt 6 Charts needs libqt6opengl6-dev);
# dpkg-dev and file: cpack's dependency search (dpkg-shlibdeps); lintian,
# desktop-file-utils, appstream: the checks of the package test.
packages=(cmake g++ make python3 git clang-format qtbase5-dev libqt5charts5-dev libqt5svg5-dev qttools5-dev-tools qttools5-dev
          qttranslations5-l10n oxygen-icon-theme xvfb xauth
          qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          qt6-translations-l10n libqt6opengl6-dev
          dpkg-dev file lintian desktop-file-utils appstream "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
