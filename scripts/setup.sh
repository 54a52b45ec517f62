# Shared set-up of ./play and ./test: installs the Debian packages the game
# needs when they are missing, then configures the build.
set -euo pipefail

# What the game, its tests and tools need. No test here uses Xvfb or xdotool: two checks kept
# outside the tree (the window's costs, a fresh machine) open the game's window with them.
DUGOUT_PACKAGES=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev fonts-dejavu-core xvfb xdotool)
# The browser edition: its compiler, the JavaScript parser its optimiser needs,
# the unpacker of Debian's source packages, and the browser of its test.
DUGOUT_WEB_PACKAGES=(emscripten node-acorn dpkg-dev chromium fonttools)  # fonttools cuts the fonts down

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# ensure_packages [PACKAGE...]: the game's own list unless others are named.
ensure_packages() {
  local missing
  if [ $# -eq 0 ]; then set -- "${DUGOUT_PACKAGES[@]}"; fi
  missing=$(missing_packages "$@" | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  local install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=600 $missing"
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
