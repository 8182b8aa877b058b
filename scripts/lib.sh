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
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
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

qel_build() {
  local generator=()
  command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
  if [ ! -f "$QEL_BUILD/CMakeCache.txt" ]; then
    cmake -S "$QEL_ROOT" -B "$QEL_BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo || return 1
  fi
  cmake --build "$QEL_BUILD" --parallel "$QEL_JOBS" || return 1
}
