#!/bin/sh
# Runs a validator on a file: run_validator.sh TOOL [ARGS...] FILE
# Exit code 77 (skipped) when TOOL is not installed; otherwise the validator's own exit code.
tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed; skipping"
    exit 77
fi
exec "$@"
