#!/usr/bin/env bash
# Installs whichever packages of packages.txt and of the arguments are missing. Does nothing when none is.
set -euo pipefail
mapfile -t packages < <(grep -Ev '^(#|$)' "$(dirname "$0")/packages.txt")
packages+=("$@")

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    [ -e "$(dirname "$0")/../build/release/build.ninja" ] && exit 0
    echo "This is not a Debian system. The build needs your system's equivalents of:" >&2
    printf '  %s\n' "${packages[@]}" >&2
    exit 0
fi

installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
