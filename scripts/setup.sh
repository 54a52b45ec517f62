# Shared set-up of ./play and ./test: installs the Debian packages a command
# needs when they are missing (without Debian's recommended extras, which
# bring services a build never uses), checks the versions of the tools, and
# configures the build.
set -euo pipefail

# Building and running the game in a window.
DUGOUT_PLAY_PACKAGES=(cmake make g++ pkg-config nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev fonts-dejavu-core)
# Its tests and benchmarks. No test here uses Xvfb (with xauth for xvfb-run) or
# xdotool: the checks that open the game's window on a virtual display (the
# window's costs, a fresh machine) use them.
DUGOUT_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool)
# The browser edition: its build tools, its compiler, the JavaScript parser its
# optimiser needs, the unpacker of Debian's source packages, node to serve it, and
# fonttools to cut its fonts down to the game's letters.
DUGOUT_WEB_PACKAGES=(cmake make nlohmann-json3-dev emscripten node-acorn dpkg-dev nodejs fonttools)
# The browser that plays the browser edition in its test, with its setuid
# sandbox: a user's browser keeps its sandbox, and where the kernel allows no
# user namespaces (a hardened kernel, a container, a chroot) Chromium has no
# other. dbus-x11 gives its settings library the session bus it asks for,
# which would otherwise come with systemd.
DUGOUT_BROWSER_TEST_PACKAGES=(chromium chromium-sandbox dbus-x11)

# The oldest versions the commands work with: Debian 12's own.
declare -A DUGOUT_TOOL_VERSIONS=([node]=18 [chromium]=112 [emcc]=3.1.6)

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# ensure_packages PACKAGE...: installs those not yet installed, as root or through sudo.
ensure_packages() {
  local missing
  missing=$(missing_packages "$@" | sort -u | tr '\n' ' ')
  missing=${missing% }
  [ -z "$missing" ] && return 0
  local install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 $missing"
  local as_root=(sh -c)
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Dugout Dollars needs packages that are not installed. Run as root:" >&2
      echo "  $install" >&2
      exit 1
    fi
    as_root=(sudo sh -c)
  fi
  echo "== installing $missing"
  local log status=0
  log=$(mktemp)
  "${as_root[@]}" "$install" 2>&1 | tee "$log" || status=$?
  if [ "$status" != 0 ]; then
    local failed
    failed=$(sed -n 's|.*Failed to fetch [^ ]*/\([^/_ ]*\)_[^/ ]*\.deb.*|\1|p' "$log" | sort -u | tr '\n' ' ')
    rm -f "$log"
    if [ -n "$failed" ]; then
      echo "The Debian package ${failed% } could not be downloaded (apt-get above says why); nothing was built." >&2
    else
      echo "apt-get could not install $missing (it says why above); nothing was built." >&2
    fi
    exit 1
  fi
  rm -f "$log"
}

# tool_version TOOL: its version number, empty when it is not on PATH.
tool_version() {
  command -v "$1" >/dev/null 2>&1 || return 0
  case $1 in
    node) node --version | sed 's/^v//' ;;
    chromium) chromium --version 2>/dev/null | grep -o '[0-9][0-9.]*' | head -1 ;;
    emcc)
      # Its version file is read directly: asking emcc takes a third of a second.
      local file
      file=$(dirname "$(readlink -f "$(command -v emcc)")")/emscripten-version.txt
      if [ -f "$file" ]; then tr -d '"' <"$file"; else emcc -dumpversion 2>/dev/null; fi
      ;;
  esac
}

# need_tools TOOL...: stops with one sentence when a tool is missing or older than it must be.
need_tools() {
  local tool have want
  for tool in "$@"; do
    want=${DUGOUT_TOOL_VERSIONS[$tool]}
    have=$(tool_version "$tool")
    if [ -z "$have" ]; then
      echo "${0##*/} needs $tool $want or newer, and there is no $tool on PATH." >&2
      exit 1
    fi
    if [ "$(printf '%s\n%s\n' "$want" "$have" | sort -V | head -1)" != "$want" ]; then
      echo "${0##*/} needs $tool $want or newer, and $(command -v "$tool") is $have." >&2
      exit 1
    fi
  done
}

# configure_build PRESET [TARGET]: configures once, then builds TARGET (all when none);
# later runs only rebuild what changed. The normal build made for playing alone
# leaves out the tests and benchmarks until ./test asks for them.
configure_build() {
  local preset=$1 target=${2:-} dir=build
  [ "$preset" = sanitize ] && dir=build-sanitize
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    local tests=ON
    [ "$target" = dugout ] && tests=OFF
    cmake --preset "$preset" -DDUGOUT_TESTS=$tests >/dev/null
  elif [ -z "$target" ] && grep -q '^DUGOUT_TESTS:BOOL=OFF' "$dir/CMakeCache.txt"; then
    cmake --preset "$preset" -DDUGOUT_TESTS=ON >/dev/null
  fi
  cmake --build "$dir" --parallel "$(nproc)" ${target:+--target "$target"}
}
