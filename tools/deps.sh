#!/usr/bin/env bash
# Installs what building, running and testing Quelvara needs on Debian 12 (as root, or
# through sudo for a normal user). Packages already present are left alone.
set -euo pipefail
# dpkg-dev and file: cpack's dependency search (dpkg-shlibdeps); lintian,
# desktop-file-utils, appstream: the checks of the package test.
packages=(cmake g++ make qtbase5-dev libqt5charts5-dev libqt5svg5-dev qttools5-dev-tools qttools5-dev
          qttranslations5-l10n oxygen-icon-theme xvfb xauth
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
