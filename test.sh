#!/usr/bin/env bash
# Builds everything if need be and runs the tests. Arguments go to ctest, for instance: -R Quest
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
