#!/usr/bin/env bash
# The set-up scripts on made-up machines: which Debian archives an apt
# configuration names (deb822 or one-line form, a local mirror, none), and
# what a failed package download says, and how a user's command installs.
#   bash tests/setup/setup_test.sh
set -uo pipefail
cd "$(dirname "$0")/../.."
source scripts/debian-sources.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED - %s\n  expected:\n%s\n  got:\n%s\n' "$1" "$2" "$3"
  fi
}

# machine NAME FILE CONTENT [FILE CONTENT...]: an apt folder holding those files.
machine() {
  local dir=$work/$1
  shift
  mkdir -p "$dir/sources.list.d"
  while [ $# -gt 0 ]; do
    printf '%s\n' "$2" >"$dir/$1"
    shift 2
  done
  echo "$dir"
}

# The machine's name, then its files, then the (URI, suites) pairs the deb-src list must hold.
deb822=$(machine deb822 sources.list.d/debian.sources '# the archive
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main

Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-backports
Components: main
Enabled: no' sources.list.d/vendor.sources 'Types: deb
URIs: https://vendor.example.com/node
Suites: nodistro
Components: main')
check "deb822: Debian's stanzas only, as deb-src, keys kept" \
  'Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main' "$(debian_sources deb-src "$deb822")"

one_line=$(machine one-line sources.list '# written by the installer
deb http://ftp.de.debian.org/debian/ bookworm main non-free-firmware
deb-src http://ftp.de.debian.org/debian/ bookworm main non-free-firmware

deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg arch=amd64] http://security.debian.org/debian-security bookworm-security main
deb http://ftp.de.debian.org/debian/ bookworm-updates contrib' sources.list.d/docker.list \
  'deb [arch=amd64] https://download.example.com/linux/debian bookworm stable')
check "one-line: each Debian line as a stanza, its options as fields, others left out" \
  'Types: deb-src
URIs: http://ftp.de.debian.org/debian/
Suites: bookworm
Components: main non-free-firmware

Types: deb-src
URIs: http://security.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
Architectures: amd64' "$(debian_sources deb-src "$one_line")"
check "one-line: the mirror for debootstrap" http://ftp.de.debian.org/debian "$(debian_mirror "$one_line")"

local_only=$(machine local sources.list 'deb [trusted=yes] file:/srv/mirror/debian bookworm main')
check "a local mirror alone is the archive" \
  'Types: deb
URIs: file:/srv/mirror/debian
Suites: bookworm
Components: main
Trusted: yes' "$(debian_sources deb "$local_only")"
check "a local mirror is debootstrap's mirror" file:/srv/mirror/debian "$(debian_mirror "$local_only")"

none=$(machine none sources.list.d/vendor.sources 'Types: deb
URIs: https://vendor.example.com/node
Suites: nodistro
Components: main')
check "no Debian archive configured: Debian's public one" \
  "Types: deb-src
$(echo "$DEBIAN_PUBLIC_SOURCES" | sed '/^$/a Types: deb-src')" "$(debian_sources deb-src "$none")"
check "no Debian archive configured: the public mirror" http://deb.debian.org/debian "$(debian_mirror "$none")"

# A download that fails names its package and stops the command.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\n[ "$1" = update ] && exit 0
echo "E: Failed to fetch http://deb.debian.org/debian/pool/main/c/cmake/cmake_3.25.1-1_amd64.deb  Could not resolve deb.debian.org"
exit 100\n' >"$work/bin/apt-get"
chmod +x "$work/bin/"*
said=$(PATH=$work/bin:$PATH bash -c 'source scripts/setup.sh; ensure_packages cmake make; echo "went on"' 2>&1)
status=$?
check "a failed download stops the command" 1 "$status"
check "a failed download names the package" \
  "The Debian package cmake could not be downloaded (apt-get above says why); nothing was built." "$(echo "$said" | tail -1)"

# A user's command installs through sudo, which runs apt-get alone; without sudo it
# names the line to run as root and stops.
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/sudo-ran"\n' "$work" >"$work/bin/sudo"
chmod +x "$work/bin/"*
line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=600 cmake make"
PATH=$work/bin:$PATH bash -c 'source scripts/setup.sh; ensure_packages cmake make' >/dev/null 2>&1
check "a user with sudo: apt-get, and only apt-get, through sudo" "$(printf 'sh\n-c\n%s' "$line")" "$(cat "$work/sudo-ran")"
rm "$work/bin/sudo"
# A PATH without this machine's own sudo: the tools ensure_packages uses, and the fakes.
mkdir -p "$work/tools"
for tool in sort tr grep; do ln -s "$(command -v "$tool")" "$work/tools/$tool"; done
said=$(PATH=$work/bin:$work/tools "$BASH" -c 'source scripts/setup.sh; ensure_packages cmake make; echo "went on"' 2>&1)
check "a user without sudo is told the line to run as root, and the command stops" \
  "$(printf 'Dugout Dollars needs packages that are not installed. Run as root:\n  %s' "$line")" "$said"

echo "set-up: $passed passed, $failed failed"
[ "$failed" = 0 ]
