#!/usr/bin/env bash
# Proves that a clone alone is enough on a fresh Debian 12: makes a minimal bookworm root, clones the committed state of
# this repository into it, runs ./test.sh there, then ./run.sh under a virtual screen, and keeps a screenshot of the game.
#
#   sudo scripts/clean-root.sh [--cpus N] [DIR]
#
# DIR (default /var/tmp/quoril-root) is made anew. The root takes the mirror and the Acquire settings (such as a proxy)
# of this machine's apt. --cpus N keeps the root to N cores. The screenshot is left as DIR.png. Needs root, because
# debootstrap, mount and chroot do.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
source scripts/common.sh

cpus=
if [[ ${1-} == --cpus ]]; then
    cpus=$2
    shift 2
fi
root=${1:-/var/tmp/quoril-root}
root=$(realpath -m "$root")
((EUID == 0)) || fail "run this as root: debootstrap, mount and chroot need it"
[[ $root != / ]] || fail "the root cannot be /"

started=$SECONDS
step_started=$SECONDS
step() {
    say "$* ($((SECONDS - started)) s in)"
    step_started=$SECONDS
}
took() { printf '    took %d s\n' "$((SECONDS - step_started))" >&2; }

# host_mirror NAME [DEFAULT]: the first archive called NAME (debian, debian-security) that this machine's apt names.
host_mirror() {
    local uri
    uri=$(grep -hoE "^(URIs:[[:space:]]*|deb[[:space:]]+(\[[^]]*\][[:space:]]+)?)[a-z]+://[^[:space:]]+/$1/?([[:space:]]|\$)" \
        /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null |
        grep -oE '[a-z]+://[^[:space:]]+' | head -n 1 || true)
    printf '%s\n' "${uri:-${2-}}"
}

mounted=()
game=
screen=
cleanup() {
    local status=$?
    [[ -z $game ]] || kill "$game" 2>/dev/null || true
    [[ -z $screen ]] || kill "$screen" 2>/dev/null || true
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}" || say "could not unmount ${mounted[i]}"
    done
    if findmnt -rn -o TARGET | grep -q "^$root/"; then
        say "still mounted under $root:"
        findmnt -rn -o TARGET | grep "^$root/" >&2
    fi
    ((status == 0)) || say "failed after $((SECONDS - started)) s"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# mount_in TARGET MOUNT-ARGUMENTS...: mounts into the root and remembers it for the unmounting.
mount_in() {
    local target=$root/$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
}

in_root() {
    local pin=()
    [[ -z $cpus ]] || pin=(taskset -c "0-$((cpus - 1))")
    "${pin[@]}" chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

step "Installing debootstrap on this machine, which only this check uses"
install_missing debootstrap git
took

step "Making a minimal Debian 12 root in $root"
findmnt -rn -o TARGET | grep -q "^$root\(/\|$\)" && fail "something is still mounted under $root"
rm -rf "$root"
mirror=$(host_mirror debian http://deb.debian.org/debian)
security=$(host_mirror debian-security)
say "from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror"
# Keeps this machine's fetching settings, a proxy among them, so that apt inside reaches the same mirror.
for conf in /etc/apt/apt.conf.d/*; do
    if [[ -f $conf ]] && grep -q 'Acquire' "$conf"; then cp "$conf" "$root/etc/apt/apt.conf.d/"; fi
done
printf 'deb %s bookworm main\ndeb %s bookworm-updates main\n' "$mirror" "$mirror" >"$root/etc/apt/sources.list"
[[ -z $security ]] || printf 'deb %s bookworm-security main\n' "$security" >>"$root/etc/apt/sources.list"
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
took

step "Mounting /proc, /sys and /dev into the root"
mount_in proc -t proc proc
mount_in sys -t sysfs sysfs
mount_in dev --rbind /dev
mount --make-rslave "$root/dev"
took

step "Cloning the committed state of the repository into /root/quoril"
git clone --quiet --no-local "$repo" "$root/root/quoril"
git -C "$root/root/quoril" log -1 --format='    at %h %s' >&2
took

step "Running ./test.sh in the root"
in_root /bin/bash -c 'cd /root/quoril && ./test.sh'
took

step "Installing a virtual screen in the root, only for this check"
in_root apt-get install --yes --no-install-recommends xvfb xauth x11-apps x11-utils netpbm >/dev/null
took

step "Running ./run.sh under Xvfb"
# Each starts in the background inside the root and leaves its process id there, for the stopping.
in_root /bin/sh -c 'Xvfb :42 -screen 0 1280x720x24 -nolisten tcp >/root/xvfb.log 2>&1 & echo $! >/root/xvfb.pid' </dev/null
screen=$(cat "$root/root/xvfb.pid")
in_root /bin/sh -c 'cd /root/quoril && DISPLAY=:42 ./run.sh >/root/run.log 2>&1 & echo $! >/root/game.pid' </dev/null
game=$(cat "$root/root/game.pid")
# The game's window is up once the screen has a mapped child with a size; the first stage then needs a moment to draw.
for ((i = 0; i < 600; i++)); do
    kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened; see $root/root/run.log"
    in_root /bin/sh -c 'DISPLAY=:42 xwininfo -root -children 2>/dev/null' | grep -q '[0-9]x[0-9]' && break
    sleep 1
done
((i < 600)) || fail "no window opened within 10 minutes; see $root/root/run.log"
sleep 8
kill -0 "$game" 2>/dev/null || fail "the game ended soon after its window opened; see $root/root/run.log"
in_root /bin/sh -c 'DISPLAY=:42 xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng' >"$root.png"
say "the game is running; its screen is in $root.png"
kill "$game" 2>/dev/null || true
for ((i = 0; i < 10; i++)); do
    kill -0 "$game" 2>/dev/null || break
    sleep 1
done
game=
took

say "Passed in $((SECONDS - started)) s"
