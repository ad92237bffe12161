# What run.sh, test.sh and the CI script share. Sourced with the repository's root as the working directory.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

listed_packages() { sed 's/#.*//' "${1:-packages.txt}" | xargs -n 1; }

is_installed() { [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null) == installed* ]]; }

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "root is needed and sudo is not installed. As root, run: $*"
    fi
}

# Installs those of the named packages that are missing. It never removes one.
install_missing() {
    if ! command -v apt-get >/dev/null; then
        [[ -e build/release/build.ninja ]] ||
            say "This is no Debian system. Install its equivalents of these packages, if you have not: $*"
        return
    fi
    local package missing=()
    for package; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    # FluidSynth's headers would otherwise ask for the older JACK, which conflicts with this one.
    if [[ " ${missing[*]} " == *" libfluidsynth-dev "* ]] && is_installed libjack-jackd2-0; then
        missing+=(libjack-jackd2-dev)
    fi
    say "Installing ${missing[*]}"
    as_root apt-get update || say "The package lists could not be refreshed; trying with the present ones"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-remove --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed. Install them, or their equivalents, and try again: ${missing[*]}"
}

install_packages() {
    local packages
    mapfile -t packages < <(listed_packages)
    install_missing "${packages[@]}"
}

# build PRESET [TARGET...]. JOBS sets how many compilers run at once (all the cores by default).
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    [[ -e build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}
