#!/usr/bin/env bash
# The README's commands on a fresh Debian 12, as a new user meets them: a
# minimal Debian root (debootstrap's minbase plus git and ca-certificates) from
# the Debian archive this machine's apt uses, this checkout cloned into it, and
# there, with no input and nothing of this machine's environment:
#   ./play        installs what playing needs, builds the game alone, shows its window
#   ./play web    adds the browser edition's packages and serves its page
#   ./test        adds the rest and passes
#   ./test again  installs and builds nothing and leaves the checkout as it was
# Each step's package count and download size are printed with it.
#
#   scripts/fresh-machine.sh [--keep]      (as root)
#
# Everything lives under /var/tmp/dugout-dollars-fresh (DUGOUT_FRESH_DIR): the
# base root, made once as base.tar (delete it to make a new one); the
# downloaded packages, a cache between runs (every package is still installed
# afresh); the logs of the last run. Each run unpacks the base into a folder of
# its own, which is unmounted and removed afterwards unless --keep is given.
# This machine's apt configuration, packages and other files are only read.
# Ends with "fresh machine: N passed, N failed"; exit 0 only if all passed,
# 2 where it cannot run.
set -uo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
source scripts/debian-sources.sh

keep=0
[ "${1:-}" = --keep ] && keep=1
[ "$(id -u)" = 0 ] || { echo "The fresh-machine check must run as root: it makes a Debian root with debootstrap and mounts into it."; exit 2; }
command -v debootstrap >/dev/null || { echo "The fresh-machine check needs debootstrap, which is not installed (apt-get install debootstrap)."; exit 2; }

top=${DUGOUT_FRESH_DIR:-/var/tmp/dugout-dollars-fresh}
base=$top/base.tar logs=$top/logs
mkdir -p "$top/archives/partial" "$logs"
exec 9>"$top/lock"
flock -n 9 || { echo "Another fresh-machine check is running (it holds $top/lock)."; exit 2; }
rm -f "$logs"/*.log

passed=0 failed=0
ok() { passed=$((passed + 1)) && echo "ok - $*"; }
bad() { failed=$((failed + 1)) && echo "FAILED - $*"; }
finish() {
  echo "fresh machine: $passed passed, $failed failed"
  [ "$failed" = 0 ] && exit 0
  exit 1
}
# The last lines of a step's log, under its FAILED line.
tail_of() { tail -n "${2:-15}" "$1" | sed 's/^/    /'; }

# The apt lines of the root: this machine's Debian archives, nothing else of its apt.
root_sources() {
  rm -f "$1/etc/apt/sources.list" "$1"/etc/apt/sources.list.d/*
  debian_sources deb >"$1/etc/apt/sources.list.d/debian.sources"
  cp /etc/resolv.conf /etc/hosts "$1/etc/"
}

make_base() {
  local made mirror rc
  mirror=$(debian_mirror)
  made=$(mktemp -d "$top/base.XXXX")
  if ! debootstrap --variant=minbase bookworm "$made" "$mirror" >"$logs/debootstrap.log" 2>&1; then
    bad "debootstrap from $mirror failed (log: $logs/debootstrap.log)"
    tail_of "$logs/debootstrap.log" 5
    rm -rf --one-file-system "$made"
    return 1
  fi
  root_sources "$made"
  mount --bind "$top/archives" "$made/var/cache/apt/archives"
  chroot "$made" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    sh -c 'apt-get update && apt-get -y upgrade && apt-get install -y --no-install-recommends git ca-certificates' \
    >"$logs/base.log" 2>&1
  rc=$?
  umount "$made/var/cache/apt/archives"
  if [ $rc = 0 ] && tar -C "$made" -cf "$base.part" . && mv "$base.part" "$base"; then
    ok "a minimal Debian 12 root made from $mirror"
  else
    bad "the Debian root's git and ca-certificates did not install (log: $logs/base.log)"
    tail_of "$logs/base.log" 5
  fi
  rm -rf --one-file-system "$made" "$base.part"
  [ -s "$base" ]
}

[ -s "$base" ] || make_base || finish

root=$(mktemp -d "$top/run.XXXX")
mounted=()
cleanup() {
  local i p
  # whatever a step left running inside the root (a server, Xvfb, a browser) ends with it
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -9 "${p#/proc/}" 2>/dev/null
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null; done
  if [ $keep = 1 ]; then echo "kept: $root"; else rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
in_root() { mount "$@" && mounted+=("${@: -1}"); }

tar -C "$root" -xf "$base"
root_sources "$root"
in_root -t proc proc "$root/proc"
in_root --rbind /sys "$root/sys"
in_root --bind /dev "$root/dev"
in_root --bind /dev/pts "$root/dev/pts"
in_root -t tmpfs tmpfs "$root/dev/shm"
in_root --bind "$top/archives" "$root/var/cache/apt/archives"
mkdir -p "$root/mnt/src"
in_root --bind -o ro "$repo" "$root/mnt/src"

# A login-like shell in the root: none of this machine's variables, no input.
as_user() {
  chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root TERM=dumb LANG=C.UTF-8 CI=true bash -c "$1" </dev/null
}

# What apt installed in a step, from its log: "N packages, M MB" (empty when nothing).
installed() {
  local count size
  count=$(sed -n 's/^\([0-9]*\) upgraded, \([0-9]*\) newly installed.*/\2/p' "$1" | awk '{ n += $1 } END { print n + 0 }')
  # "Need to get 131 MB of archives." or, from the cache, "Need to get 0 B/131 MB of archives."
  size=$(sed -n 's|^Need to get \([^/]*/\)\?\([0-9.,]*\) \([kMG]\?B\) of archives.*|\2 \3|p' "$1" | tr -d , |
    awk '{ n += $1 * ($2 == "GB" ? 1000 : $2 == "MB" ? 1 : $2 == "kB" ? 0.001 : 0.000001) } END { printf "%.0f", n }')
  [ "$count" != 0 ] && echo "$count packages, $size MB of downloads"
}

# step NAME LOG SCRIPT: runs SCRIPT in the root, timed; sets $took and $step_status.
step() {
  local t0=$SECONDS
  as_user "$3" >"$logs/$2" 2>&1
  step_status=$?
  took=$((SECONDS - t0))
}

head_commit=$(git -C "$repo" rev-parse --short HEAD)
step clone clone.log 'git clone -q /mnt/src /root/game'
if [ $step_status = 0 ]; then ok "cloned $head_commit into the fresh root"; else
  bad "git clone failed (log: $logs/clone.log)"
  finish
fi
umount "$root/mnt/src" && unset 'mounted[${#mounted[@]}-1]'

# The display is the check's own instrument, installed before ./play so that
# ./play's own list is what builds and runs the game.
step display display.log 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xvfb xauth xdotool'
[ $step_status = 0 ] || { bad "the check's virtual display did not install (log: $logs/display.log)"; finish; }

# ./play: its window must appear within 10 minutes (it builds first) and stay up.
step play play.log 'cd /root/game && xvfb-run -a -s "-screen 0 1280x800x24" sh -c "
  ./play >/root/play.out 2>&1 & pid=\$!
  for i in \$(seq 1 600); do
    xdotool search --name \"Dugout Dollars\" >/dev/null 2>&1 && break
    kill -0 \$pid 2>/dev/null || break
    sleep 1
  done
  sleep 3
  xdotool search --name \"Dugout Dollars\" >/dev/null 2>&1 && kill -0 \$pid 2>/dev/null; r=\$?
  kill \$pid 2>/dev/null; wait \$pid 2>/dev/null; cat /root/play.out; exit \$r"'
play_size=$(installed "$logs/play.log")
if [ $step_status = 0 ]; then
  ok "./play showed the game's window after ${took} s (${play_size:-nothing installed})"
else
  bad "./play showed no window within ${took} s (log: $logs/play.log)"
  tail_of "$logs/play.log"
fi
if grep -q 'Building CXX object tests/\|Building CXX object bench/' "$logs/play.log"; then
  bad "./play built the tests or benchmarks, not the game alone"
else
  ok "./play built the game alone"
fi

# ./play web: the page must be served within 15 minutes (the libraries build first).
step web play-web.log 'cd /root/game && { ./play web --port 0 >/root/web.out 2>&1 & pid=$!
  for i in $(seq 1 900); do
    port=$(sed -n "s|.*served at http://127.0.0.1:\([0-9]*\)/.*|\1|p" /root/web.out)
    [ -n "$port" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 1
  done
  r=1
  [ -n "$port" ] && (exec 3<>"/dev/tcp/127.0.0.1/$port" && printf "GET / HTTP/1.0\r\n\r\n" >&3 && grep -q "<canvas" <&3) && r=0
  kill $pid 2>/dev/null; wait $pid 2>/dev/null; cat /root/web.out; exit $r; }'
web_size=$(installed "$logs/play-web.log")
if [ $step_status = 0 ]; then
  ok "./play web served the game's page after ${took} s (${web_size:-nothing more installed})"
else
  bad "./play web served no page within ${took} s (log: $logs/play-web.log)"
  tail_of "$logs/play-web.log"
fi

step test test.log 'cd /root/game && ./test'
test_size=$(installed "$logs/test.log")
if [ $step_status = 0 ]; then
  ok "./test passed in ${took} s (${test_size:-nothing more installed})"
else
  bad "./test exited $step_status after ${took} s; its last lines:"
  tail_of "$logs/test.log"
fi

step again test-again.log 'cd /root/game && ./test && echo "== the checkout now" && git status --porcelain'
changed=$({
  grep -E '^(== installing|== web: building|\[ *[0-9]+%\] (Building|Linking))' "$logs/test-again.log"
  sed '1,/^== the checkout now$/d' "$logs/test-again.log"
} | head -5)
if [ $step_status = 0 ] && [ -z "$changed" ]; then
  ok "a second ./test passed in ${took} s, installing and building nothing"
else
  bad "a second ./test (exit $step_status, ${took} s) was not a no-op (log: $logs/test-again.log)"
  [ -n "$changed" ] && echo "$changed" | sed 's/^/    /'
fi
finish
