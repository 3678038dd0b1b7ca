#!/usr/bin/env bash
# The C++ sources keep the layout of the tree's .clang-format. Skipped (77) without the tools.
set -uo pipefail
cd "$1" || exit 1
command -v clang-format >/dev/null && command -v git >/dev/null || { echo "no clang-format or git"; exit 77; }
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
