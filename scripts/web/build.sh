# Builds the browser edition into build-web/dist: the libraries first (once),
# then the game page and the replay driver for node. Sourced by ./play and
# ./test after scripts/setup.sh.

source scripts/web/libs.sh

web_build() {
  web_build_libs || return 1
  if [ ! -f build-web/game/CMakeCache.txt ]; then
    cmake --preset web >build-web/configure.log 2>&1 || {
      echo "Configuring the browser edition failed; its log: build-web/configure.log" >&2
      tail -20 build-web/configure.log >&2
      return 1
    }
  fi
  cmake --build build-web/game --parallel "$WEB_JOBS"
}
