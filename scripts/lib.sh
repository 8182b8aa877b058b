# Shared by scripts/demo and scripts/test: the packages the project needs and the build.
# shellcheck shell=bash

QEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QEL_BUILD="$QEL_ROOT/build"
# Parallel jobs of the builds and test runs; set it lower on a shared machine.
QEL_JOBS=${QEL_JOBS:-$(nproc)}

QEL_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev
              libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
              libgtest-dev libgmock-dev libbenchmark-dev fonts-urw-base35)
# The Windows build of the logic (scripts/test-windows): the cross compiler,
# GoogleTest's sources to build with it, and wine to run the tests.
QEL_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine64)

# Installs the named Debian packages that are missing, as root or through sudo.
qel_need_packages() {
  local missing=()
  local pkg installed
  # One query for them all: a start with nothing to install stays quick.
  installed=$'\n'$(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null | awk '/ install ok installed$/ {print $1}' || true)$'\n'
  for pkg in "$@"; do
    [[ "$installed" == *$'\n'"$pkg"$'\n'* ]] || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
      echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q >/dev/null || return 1
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
}

# Configures build/ once and builds the named targets, or everything when none is named.
qel_build() {
  local generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  if [ ! -f "$QEL_BUILD/CMakeCache.txt" ]; then
    cmake -S "$QEL_ROOT" -B "$QEL_BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo || return 1
  fi
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$QEL_BUILD" --parallel "$QEL_JOBS" "${targets[@]}" || return 1
}

# What the demo install is made from, as text to fingerprint: every file of
# demo/ with its bytes, the builder's size and time, and the key base from the
# environment (only its hash ends up in the fingerprint).
qel_demo_inputs() {
  (cd "$QEL_ROOT/demo" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
  stat -c 'builder %s %Y' "$QEL_BUILD/tools/qeldemo/qeldemo"
  printf 'key base %s\n' "${QELVANE_KEY_BASE-unset}"
}

# True when the demo install is whole: the registry and settings stand-ins
# and at least one pilot's dossier.
qel_demo_complete() {
  local data="$QEL_BUILD/demo/Games/Ostrevel Qelvane/Campaigns/CampaignData"
  [ -f "$QEL_BUILD/demo/registry.ini" ] && [ -f "$QEL_BUILD/demo/settings.ini" ] || return 1
  local dossier
  for dossier in "$data/Pilots"/Pilot*Dossier.txt; do
    [[ "${dossier##*/}" =~ ^Pilot[0-9]+Dossier\.txt$ ]] && [ -f "$dossier" ] && return 0
  done
  return 1
}
