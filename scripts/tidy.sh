#!/usr/bin/env bash
# Runs clang-tidy on the sources whose paths match the arguments, or on all. That takes longer than a build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh clang-tidy-16 # version 14 cannot read this standard library
scripts/build.sh tidy vesk2_generated
run-clang-tidy-16 -quiet -p build/tidy "$@"
