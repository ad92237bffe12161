#!/usr/bin/env bash
# Cross-builds the game for 64-bit ARM Linux, then runs its tests and plays the first stage under qemu-user.
# Arguments go to CTest: try -R Damage. The arm64 packages are unpacked into build/arm64-sysroot once.
#
# The arm64 test preset draws with Mesa's softpipe, because llvmpipe's generated code crashes under qemu-user. It
# leaves out the whole campaigns, which would take hours emulated (the first stage below stands in for them), and
# the one test that starts its own program again, which qemu-user cannot do without a system-wide registration.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

sysroot=build/arm64-sysroot
apt_dir=build/arm64-apt

# The packages of packages.txt that the game links with, for arm64. The rest are tools that run on this machine.
target_packages() {
    listed_packages | grep -vxE 'g\+\+|cmake|ninja-build|ccache|mold|pkg-config|protobuf-compiler|clang-format'
    echo libc6-dev libstdc++-12-dev | xargs -n 1
}

# Downloads the arm64 packages with an apt state of its own, so that this machine's installation stays as it is.
make_sysroot() {
    [[ -e $sysroot/.complete ]] && return
    say "Downloading the arm64 packages"
    local apt_options=(-o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o "Dir::State=$PWD/$apt_dir/state"
        -o "Dir::State::status=$PWD/$apt_dir/state/status" -o "Dir::Cache=$PWD/$apt_dir/cache")
    mkdir -p "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
    touch "$apt_dir/state/status"
    apt-get "${apt_options[@]}" update >/dev/null
    mapfile -t packages < <(target_packages)
    apt-get "${apt_options[@]}" install --download-only --yes --no-install-recommends "${packages[@]}" >/dev/null

    say "Unpacking them into $sysroot"
    rm -rf "$sysroot"
    mkdir -p "$sysroot"
    find "$apt_dir/cache/archives" -name '*.deb' -print0 | xargs -0 -n 1 -P "$(nproc)" -I {} dpkg -x {} "$sysroot"
    # Links that name an absolute path would lead out of the sysroot, into this machine's own files.
    local link target
    while IFS= read -r -d '' link; do
        target=$(readlink "$link")
        ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$sysroot$target")" "$link"
    done < <(find "$sysroot" -type l -lname '/*' -print0)
    touch "$sysroot/.complete"
}

install_packages
install_missing $(listed_packages scripts/arm64-packages.txt)
build release quoril-bake baked
make_sysroot
build arm64

say "Testing under qemu-user"
ctest --preset arm64 --parallel "$(nproc)" "$@"

say "Playing the first stage under qemu-user, from a new save"
GALLIUM_DRIVER=softpipe qemu-aarch64 -L "$sysroot" build/arm64/quoril-playtest campaign --job warrior --stages 1
