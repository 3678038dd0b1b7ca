#!/usr/bin/env bash
# Compiles the Windows resource script into an object with windres, as a Windows build
# does (with the version definitions the build gives), turns the object back into its
# resources and checks them:
#   check_resources.sh quorble.rc READBACK VERSION [NAME=VALUE...]
# Skipped (77) without the MinGW-w64 tools.
set -euo pipefail
rc=$1 readback=$2 version=$3
shift 3
defines=()
for d in "$@"; do defines+=("-D$d"); done
windres=x86_64-w64-mingw32-windres
command -v "$windres" >/dev/null || { echo "no $windres (binutils-mingw-w64-x86-64)"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$windres" "${defines[@]}" --input-format=rc --output-format=coff -i "$rc" -o "$out/quorble.o"
"$windres" --input-format=coff --output-format=res -i "$out/quorble.o" -o "$out/quorble.res"
"$readback" "$out/quorble.res" "$version"
