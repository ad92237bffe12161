#!/usr/bin/env bash
# Runs clang-tidy, with the checks in .clang-tidy, over every .cpp file of src, tools and tests. Arguments are patterns
# that narrow it to the files whose paths match them: try src/engine/render.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
install_missing clang-tidy
# The generated headers must exist, and the compile commands name them.
build release

# Clang cannot read GCC's precompiled headers, so it is handed a copy of each prefix header without one beside it,
# and is told to pass over the warning options that only GCC knows.
say "Preparing the compile commands for clang-tidy"
python3 - build/release build/tidy <<'PY'
import json, os, shutil, sys

source, target = sys.argv[1], sys.argv[2]
root = os.getcwd()
commands = []
for entry in json.load(open(os.path.join(source, "compile_commands.json"))):
    if not entry["file"].startswith(os.path.join(root, "")) or entry["file"].startswith(os.path.abspath(source)):
        continue
    words = entry["command"].split()
    kept = []
    for word in words:
        if word in ("-fpch-preprocess", "-Winvalid-pch"):
            continue
        if word.endswith("cmake_pch.hxx") and kept and kept[-1] == "-include":
            copy = os.path.join(root, target, os.path.relpath(word, os.path.abspath(source)))
            os.makedirs(os.path.dirname(copy), exist_ok=True)
            shutil.copyfile(word, copy)
            word = copy
        kept.append(word)
    kept.insert(1, "-Wno-unknown-warning-option")
    commands.append(dict(entry, command=" ".join(kept)))
os.makedirs(target, exist_ok=True)
with open(os.path.join(target, "compile_commands.json"), "w") as out:
    json.dump(commands, out, indent=1)
PY

say "Running clang-tidy"
patterns=("$@")
((${#patterns[@]})) || patterns=("^$PWD/(src|tools|tests)/.*\.cpp$")
run-clang-tidy -quiet -p build/tidy -j "${TIDY_JOBS:-$(nproc)}" "${patterns[@]}"
