#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs what is missing, configures once, and builds what has changed.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

scripts/install-packages.sh
if [ ! -e "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" -DVESK2_WARNINGS_ARE_ERRORS="${CI:-OFF}"
fi
cmake --build --preset "$preset" ${1:+--target "$@"}
