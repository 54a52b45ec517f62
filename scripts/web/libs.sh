# Builds the libraries of the browser edition from Debian's own source
# packages, static, into build-web/prefix. Each library is built once; a new
# source version or a changed option set rebuilds that library alone.
# Sourced by scripts/web/build.sh.

WEB_ROOT=${WEB_ROOT:-$PWD/build-web}
WEB_PREFIX=$WEB_ROOT/prefix
WEB_JOBS=${WEB_JOBS:-8}

# source package, version, options for its CMake build
WEB_LIBS=(
  "libsdl2|2.26.5+dfsg-1|-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
  "freetype|2.12.1+dfsg-5+deb12u4|-DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON"
  "libsdl2-ttf|2.20.1+dfsg-2|-DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF"
  "libsdl2-image|2.6.3+dfsg-1|-DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNG=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF"
)

# apt-get with a deb-src list and a cache of the build's own: the machine's
# apt configuration is read but never changed. The list names the same
# Debian archives that the machine installs its packages from.
source scripts/debian-sources.sh
web_apt() {
  local apt=$WEB_ROOT/apt sources
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial"
  sources=$(debian_sources deb-src)
  if [ "$sources" != "$(cat "$apt/parts/debian-src.sources" 2>/dev/null)" ]; then
    echo "$sources" >"$apt/parts/debian-src.sources"
    rm -f "$apt/.updated"
  fi
  apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/parts" \
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root "$@"
}

# web_fetch PACKAGE VERSION: unpacks the source package into build-web/src.
web_fetch() {
  local pkg=$1 version=$2 dir=$WEB_ROOT/src/$1-$2
  [ -f "$dir/.unpacked" ] && return 0
  mkdir -p "$WEB_ROOT/src/download"
  if ! ls "$WEB_ROOT/src/download/${pkg}_${version}.dsc" >/dev/null 2>&1; then
    [ -f "$WEB_ROOT/apt/.updated" ] || { web_apt update -qq && touch "$WEB_ROOT/apt/.updated"; }
    (cd "$WEB_ROOT/src/download" && web_apt source -qq --download-only "$pkg=$version") || {
      echo "Cannot fetch the source package $pkg $version from the Debian archive." >&2
      return 1
    }
  fi
  rm -rf "$dir"
  dpkg-source --no-check -x "$WEB_ROOT/src/download/${pkg}_${version}.dsc" "$dir" >/dev/null
  touch "$dir/.unpacked"
}

# SDL's configure probes the compiler some 160 times, and each probe is a
# whole emcc link: three minutes of the cold build. Its answers for one
# emscripten version are kept in scripts/web/probes/PACKAGE-emscripten-VERSION.cmake
# and handed to CMake as an initial cache; with any other version the probes
# run as usual, and their answers land in build-web/probes/ to be kept.
WEB_PROBES_DIR=${WEB_PROBES_DIR:-$PWD/scripts/web/probes}
WEB_PROBED='^(HAVE_[A-Za-z0-9_]*|LIBC_[A-Za-z0-9_]*|COMPILER_SUPPORTS_[A-Za-z0-9_]*|STDC_HEADERS):INTERNAL='

web_probes_file() {
  echo "$1-emscripten-$(emcc -dumpversion 2>/dev/null).cmake"
}

# web_save_probes PACKAGE BUILD_DIR: the probe answers of a configure, as an initial cache.
web_save_probes() {
  local out=$WEB_ROOT/probes/$(web_probes_file "$1")
  mkdir -p "$WEB_ROOT/probes"
  {
    echo "# What $1's configure found out about emscripten $(emcc -dumpversion); made by scripts/web/libs.sh."
    grep -E "$WEB_PROBED" "$2/CMakeCache.txt" | sed -E 's/^([^:]*):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
  } >"$out"
}

# web_build_lib PACKAGE VERSION OPTIONS FORCE: configures, builds and installs
# one library; a stamp holding the version and options skips it the next time
# unless FORCE is 1 (a library it links against was rebuilt). Returns 2 when
# it built.
web_build_lib() {
  local pkg=$1 version=$2 options=$3 force=$4 stamp=$WEB_PREFIX/.built-$1
  local want="$version $options"
  [ "$force" = 0 ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ] && return 0
  web_fetch "$pkg" "$version"
  echo "== web: building $pkg $version"
  local build=$WEB_ROOT/libbuild/$pkg
  rm -rf "$build"
  mkdir -p "$WEB_ROOT/libbuild"
  local probes=$WEB_PROBES_DIR/$(web_probes_file "$pkg") seed=()
  [ -f "$probes" ] && seed=(-C "$probes")
  # shellcheck disable=SC2086
  emcmake cmake "${seed[@]}" -S "$WEB_ROOT/src/$pkg-$version" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" $options >"$build.log" 2>&1 &&
    cmake --build "$build" --parallel "$WEB_JOBS" >>"$build.log" 2>&1 &&
    cmake --install "$build" >>"$build.log" 2>&1 || {
    echo "Building $pkg for the browser failed; its log: $build.log" >&2
    tail -20 "$build.log" >&2
    return 1
  }
  [ -f "$probes" ] || web_save_probes "$pkg" "$build"
  echo "$want" >"$stamp"
  return 2
}

web_build_libs() {
  mkdir -p "$WEB_PREFIX"
  web_json_headers
  local entry pkg version options force=0 status
  for entry in "${WEB_LIBS[@]}"; do
    IFS='|' read -r pkg version options <<<"$entry"
    status=0
    web_build_lib "$pkg" "$version" "$options" "$force" || status=$?
    case $status in
      0) ;;
      2) force=1 ;;
      *) return 1 ;;
    esac
  done
}

# nlohmann-json is header-only: its headers and CMake package are copied into
# the prefix, so the web build never puts the host's /usr/include on a
# WebAssembly compile.
web_json_headers() {
  local cfg=/usr/share/cmake/nlohmann_json
  [ -f "$WEB_PREFIX/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" ] &&
    diff -rq /usr/include/nlohmann "$WEB_PREFIX/include/nlohmann" >/dev/null 2>&1 && return 0
  mkdir -p "$WEB_PREFIX/include" "$WEB_PREFIX/share/cmake"
  rm -rf "$WEB_PREFIX/include/nlohmann" "$WEB_PREFIX/share/cmake/nlohmann_json"
  cp -r /usr/include/nlohmann "$WEB_PREFIX/include/nlohmann"
  cp -r "$cfg" "$WEB_PREFIX/share/cmake/nlohmann_json"
}
