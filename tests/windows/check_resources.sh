#!/usr/bin/env bash
# Compiles the Windows resource script into an object with windres, as a Windows build
# does, turns the object back into its resources and checks them.
# Skipped (77) without the MinGW-w64 tools.
set -euo pipefail
rc=$1 readback=$2
windres=x86_64-w64-mingw32-windres
command -v "$windres" >/dev/null || { echo "no $windres (binutils-mingw-w64-x86-64)"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$windres" --input-format=rc --output-format=coff -i "$rc" -o "$out/quorble.o"
"$windres" --input-format=coff --output-format=res -i "$out/quorble.o" -o "$out/quorble.res"
"$readback" "$out/quorble.res"
