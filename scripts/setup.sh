# Shared set-up of ./play and ./test: installs the Debian packages the game
# needs when they are missing, then configures the build.
set -euo pipefail

DUGOUT_PACKAGES=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfontconfig-dev fonts-dejavu-core)

missing_packages() {
  local p
  for p in "${DUGOUT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

ensure_packages() {
  local missing
  missing=$(missing_packages | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  local install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $missing"
  if [ "$(id -u)" = 0 ]; then
    sh -c "$install"
  elif command -v sudo >/dev/null 2>&1; then
    sudo sh -c "$install"
  else
    echo "Dugout Dollars needs packages that are not installed. Run as root:" >&2
    echo "  $install" >&2
    exit 1
  fi
}

# configure_build PRESET: configures once; later runs only rebuild what changed.
configure_build() {
  local preset=$1 dir=build
  [ "$preset" = sanitize ] && dir=build-sanitize
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake --preset "$preset" >/dev/null
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
