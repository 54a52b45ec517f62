#!/usr/bin/env bash
# The README's commands on a fresh Debian 12, as new users meet them: a
# minimal Debian root (debootstrap's minbase plus git and ca-certificates) from
# the Debian archive this machine's apt uses, this checkout's commit cloned
# into it, and there, with no input and nothing of this machine's environment,
# first as root:
#   ./play        installs what playing needs, builds the game alone, shows its window
#   ./play web    adds the browser edition's packages and serves its page
#   ./test        adds the rest and passes
#   ./test again  installs and builds nothing and leaves the checkout as it was
# then in a second fresh root as its installer's first user (uid 1000, sudo
# without a password; the check's display packages installed beforehand, as a
# desktop has its own):
#   ./play        installs through sudo, builds the game alone, shows its window
#   ./test        installs the rest through sudo and passes; in a chroot the
#                 kernel allows no user namespaces, so its browser runs in
#                 Chromium's setuid sandbox
#   the browser test again with the root made the root of a mount namespace of
#                 its own, where user namespaces are allowed: Chromium's
#                 namespace sandbox
#   and nothing in the user's home is owned by anyone else.
# Each step's package count and download size are printed with it.
#
#   scripts/fresh-machine.sh [--keep]      (as root)
#
# Everything lives under /var/tmp/dugout-dollars-fresh (DUGOUT_FRESH_DIR): the
# base root, made once as base.tar (delete it to make a new one); the
# downloaded packages, a cache between runs (every package is still installed
# afresh); the logs of the last run. Each of the two machines is the base
# unpacked into a folder of its own, unmounted and removed after its steps
# unless --keep is given.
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

# The machine of the steps that follow: the base unpacked afresh, with this
# checkout's commit as a bundle to clone.
root= mounted=()
open_machine() {
  root=$(mktemp -d "$top/run.XXXX")
  mounted=()
  tar -C "$root" -xf "$base"
  chmod 755 "$root"  # the tar's own top is mktemp's, which only root may enter
  root_sources "$root"
  in_root -t proc proc "$root/proc"
  in_root --rbind /sys "$root/sys"
  in_root --bind /dev "$root/dev"
  in_root --bind /dev/pts "$root/dev/pts"
  in_root -t tmpfs tmpfs "$root/dev/shm"
  in_root --bind "$top/archives" "$root/var/cache/apt/archives"
  # A bundle rather than the checkout itself: a worktree's .git points outside it.
  git -C "$repo" bundle create -q "$root/mnt/src.bundle" HEAD
}
close_machine() {
  local i p
  [ -n "$root" ] || return 0
  # whatever a step left running inside the root (a server, Xvfb, a browser) ends with it
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -9 "${p#/proc/}" 2>/dev/null
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null; done
  if [ $keep = 1 ]; then echo "kept: $root"; else rm -rf --one-file-system "$root"; fi
  root=
}
trap close_machine EXIT
trap 'exit 130' INT TERM
in_root() { mount "$@" && mounted+=("${@: -1}"); }

# Login-like shells in the root: none of this machine's variables, no input.
# Root's, and the desktop user's (a user's PATH, as Debian's login gives it).
DESKTOP_USER=player DESKTOP_UID=1000
superuser_shell=(/usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  HOME=/root TERM=dumb LANG=C.UTF-8 CI=true bash -c)
desktop_shell=(setpriv --reuid=$DESKTOP_UID --regid=$DESKTOP_UID --init-groups
  /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games HOME=/home/$DESKTOP_USER
  USER=$DESKTOP_USER LOGNAME=$DESKTOP_USER TERM=dumb LANG=C.UTF-8 CI=true bash -c)
as_root() { chroot "$root" "${superuser_shell[@]}" "$1" </dev/null; }
as_desktop_user() { chroot "$root" "${desktop_shell[@]}" "$1" </dev/null; }
# The kernel lets no chrooted process make a user namespace. Made the root of
# a mount namespace of its own (pivot_root, as a container's runtime does) the
# root is no chroot, and a user's processes may; the step's own PID namespace
# ends whatever it leaves running.
as_desktop_user_with_namespaces() {
  mkdir -p "$root/.host"
  unshare --mount --pid --fork --propagation private /bin/sh -c '
    mount --rbind "$1" "$1" && cd "$1" && pivot_root . .host && umount -l /.host && rmdir /.host &&
    mount -t proc proc /proc && shift && exec "$@"' sh "$root" "${desktop_shell[@]}" "$1" </dev/null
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

# apt_install PACKAGE...: the line that installs them, for as_root.
apt_install() { echo "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $*"; }

# step SHELL LOG SCRIPT: runs SCRIPT in the root through SHELL (as_root, ...),
# timed; sets $took and $step_status.
step() {
  local t0=$SECONDS
  "$1" "$3" >"$logs/$2" 2>&1
  step_status=$?
  took=$((SECONDS - t0))
}

head_commit=$(git -C "$repo" rev-parse --short HEAD)

# The steps that both users take run in $shell, their lines say "$as" and
# their logs end in "$tag"; set for each machine below.
shell= as= tag=

# clone: this commit into ~/game.
clone() {
  step $shell "clone$tag.log" 'git -c advice.detachedHead=false clone -q /mnt/src.bundle ~/game'
  if [ $step_status = 0 ]; then ok "cloned $head_commit into the fresh root$as"; else
    bad "git clone$as failed (log: $logs/clone$tag.log)"
    finish
  fi
}

# play_window: ./play's window must appear within 10 minutes (it builds first)
# and stay up; it builds the game alone.
play_window() {
  step $shell "play$tag.log" 'cd ~/game && xvfb-run -a -s "-screen 0 1280x800x24" sh -c "
    ./play >$HOME/play.out 2>&1 & pid=\$!
    for i in \$(seq 1 600); do
      xdotool search --name \"Dugout Dollars\" >/dev/null 2>&1 && break
      kill -0 \$pid 2>/dev/null || break
      sleep 1
    done
    sleep 3
    xdotool search --name \"Dugout Dollars\" >/dev/null 2>&1 && kill -0 \$pid 2>/dev/null; r=\$?
    kill \$pid 2>/dev/null; wait \$pid 2>/dev/null; cat $HOME/play.out; exit \$r"'
  local size
  size=$(installed "$logs/play$tag.log")
  if [ $step_status = 0 ]; then
    ok "./play$as showed the game's window after ${took} s (${size:-nothing installed})"
  else
    bad "./play$as showed no window within ${took} s (log: $logs/play$tag.log)"
    tail_of "$logs/play$tag.log"
  fi
  if grep -q 'Building CXX object tests/\|Building CXX object bench/' "$logs/play$tag.log"; then
    bad "./play$as built the tests or benchmarks, not the game alone"
  else
    ok "./play$as built the game alone"
  fi
}

full_test() {
  local size
  step $shell "test$tag.log" 'cd ~/game && ./test'
  size=$(installed "$logs/test$tag.log")
  if [ $step_status = 0 ]; then
    ok "./test$as passed in ${took} s (${size:-nothing more installed})"
  else
    bad "./test$as exited $step_status after ${took} s; its last lines:"
    tail_of "$logs/test$tag.log"
  fi
}

# As root.
started=$SECONDS
shell=as_root as= tag=
open_machine
clone

# The display is the check's own instrument, installed before ./play so that
# ./play's own list is what builds and runs the game.
display_packages="xvfb xauth xdotool"
step as_root display.log "$(apt_install $display_packages)"
[ $step_status = 0 ] || { bad "the check's virtual display did not install (log: $logs/display.log)"; finish; }

play_window

# ./play web: the page must be served within 15 minutes (the libraries build first).
step as_root play-web.log 'cd ~/game && { ./play web --port 0 >~/web.out 2>&1 & pid=$!
  for i in $(seq 1 900); do
    port=$(sed -n "s|.*served at http://127.0.0.1:\([0-9]*\)/.*|\1|p" ~/web.out)
    [ -n "$port" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 1
  done
  r=1
  [ -n "$port" ] && (exec 3<>"/dev/tcp/127.0.0.1/$port" && printf "GET / HTTP/1.0\r\n\r\n" >&3 && grep -q "<canvas" <&3) && r=0
  kill $pid 2>/dev/null; wait $pid 2>/dev/null; cat ~/web.out; exit $r; }'
web_size=$(installed "$logs/play-web.log")
if [ $step_status = 0 ]; then
  ok "./play web served the game's page after ${took} s (${web_size:-nothing more installed})"
else
  bad "./play web served no page within ${took} s (log: $logs/play-web.log)"
  tail_of "$logs/play-web.log"
fi

full_test

step as_root test-again.log 'cd ~/game && ./test && echo "== the checkout now" && git status --porcelain'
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
close_machine
as_root_took=$((SECONDS - started))

# As the desktop user, on a machine of its own: root only installs sudo and the display.
started=$SECONDS
open_machine
step as_root desktop-user.log "$(apt_install $display_packages sudo) && useradd -m -s /bin/bash -u $DESKTOP_UID -G sudo $DESKTOP_USER &&
  echo '$DESKTOP_USER ALL=(ALL) NOPASSWD: ALL' >/etc/sudoers.d/$DESKTOP_USER && chmod 440 /etc/sudoers.d/$DESKTOP_USER"
[ $step_status = 0 ] || { bad "the desktop user (uid $DESKTOP_UID, sudo) could not be made (log: $logs/desktop-user.log)"; finish; }
shell=as_desktop_user as=" as the desktop user" tag=-user
clone
play_window
full_test

sandbox_said() { sed -n "s/^Chromium's first sandbox layer: //p" "$logs/$1"; }
step as_desktop_user sandbox-user.log 'cd ~/game && node tests/web/sandbox.mjs SUID'
if [ $step_status = 0 ]; then
  ok "without user namespaces the desktop user's Chromium keeps its setuid sandbox ($(sandbox_said sandbox-user.log))"
else
  bad "without user namespaces the desktop user's Chromium has no setuid sandbox (log: $logs/sandbox-user.log)"
  tail_of "$logs/sandbox-user.log" 12
fi
step as_desktop_user_with_namespaces browser-userns-user.log 'cd ~/game && node tests/web/sandbox.mjs Namespace &&
  node tests/web/browser_test.mjs build-web/dist /tmp/home.png'
if [ $step_status = 0 ]; then
  ok "with user namespaces the desktop user's browser test passed in ${took} s in Chromium's namespace sandbox ($(sandbox_said browser-userns-user.log))"
else
  bad "with user namespaces the desktop user's browser test (or its sandbox) failed (log: $logs/browser-userns-user.log)"
  tail_of "$logs/browser-userns-user.log"
fi

step as_desktop_user owners-user.log 'cd ~ && find . \( ! -user "$USER" -o ! -group "$USER" \) -printf "%u:%g %p\n" 2>&1 | head -5
  cd game && git status --porcelain | head -5'
if [ $step_status = 0 ] && [ ! -s "$logs/owners-user.log" ]; then
  ok "everything in the desktop user's home is the user's own, and the checkout is as it was cloned"
else
  bad "the desktop user's home holds files of others, or the checkout changed (log: $logs/owners-user.log)"
  tail_of "$logs/owners-user.log" 10
fi
close_machine
echo "(the check took $SECONDS s: $as_root_took s as root, $((SECONDS - started)) s as the desktop user)"
finish
