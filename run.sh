#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    source scripts/common.sh
    install_packages
    build release quoril baked
)
exec "$root/build/release/quoril" "$@"
