#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need; a no-op when all are present.
set -euo pipefail

PACKAGES=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6opengl6-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libsqlite3-dev sqlite3 libssl-dev libsodium-dev libjsoncpp-dev libboost-thread-dev libboost-date-time-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev libyuv-dev
  libcurl4-openssl-dev libzip-dev zlib1g-dev
  qt6-svg-dev breeze-icon-theme
  qt6-webengine-dev libqt6webenginecore6-bin
  libx11-dev libxext-dev libxcb1-dev
  xvfb xauth libgl1-mesa-dri fonts-liberation fonts-wqy-microhei fonts-noto-ui-core openbox
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  faketime tzdata
  python3-aiosmtpd
)

# One query for all packages; a package dpkg does not know is missing too.
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null |
  awk '$2 == "install" && $3 == "ok" && $4 == "installed" { sub(/:.*/, "", $1); printf "%s ", $1 }' || true) "
missing=()
for p in "${PACKAGES[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q "${missing[@]}"
