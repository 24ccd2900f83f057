#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when
# they are missing. Non-interactive; uses sudo when not run as root.
#
# Checked on a fresh Debian 12 root (debootstrap minbase with build-essential,
# cmake, git, ca-certificates and python3, no recommended packages): every
# package the three builds (build, build-asan, build-fuzz) and the test steps
# use is named here, not left to a recommendation. libclang-rt-14-dev holds
# clang's sanitizer and libFuzzer run-times, which clang only recommends.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git python3
  libsdl2-dev libsdl2-mixer-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libboost-dev libglibmm-2.4-dev nlohmann-json3-dev
  libpng-dev libfreetype-dev libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  espeak-ng fonts-dejavu-core
  xvfb
  clang libclang-rt-14-dev
  clang-format
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "install-deps: missing packages (${missing[*]}) and neither root nor sudo" >&2
    exit 1
  fi
fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
