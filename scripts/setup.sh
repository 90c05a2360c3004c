#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, and does nothing when all are there.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache mold pkg-config clang-format clang-tidy-16
  libsdl2-dev libsdl2-image-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev libfontconfig-dev fonts-manrope fonts-noto-cjk
  libopenal-dev libsqlite3-dev librecast-dev
  libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 time  # make campaign's report; /usr/bin/time for the memory figures of docs/performance.md
)

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian. The build needs the equivalents of: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *'ok installed'* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
