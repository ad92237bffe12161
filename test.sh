#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest: try -R Damage.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
install_packages
build release
say "Testing"
ctest --preset release --parallel "$(nproc)" "$@"
