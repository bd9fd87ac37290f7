#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs what is missing, configures once, and builds what has changed.
# Under CI it configures every time, so that warnings are errors even in a folder that was configured without.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

scripts/install-packages.sh
if [ ! -e "build/$preset/build.ninja" ] || [ -n "${CI:-}" ]; then
    cmake --preset "$preset" -DVESK2_WARNINGS_ARE_ERRORS="${CI:-OFF}"
fi
cmake --build --preset "$preset" ${1:+--target "$@"}
