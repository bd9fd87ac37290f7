#!/usr/bin/env bash
# Builds the game if need be and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" release vesk2
exec "$root/build/release/vesk2" "$@"
