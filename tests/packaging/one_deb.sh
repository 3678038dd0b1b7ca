# Sourced by the package checks: one_deb DIR prints the one .deb in DIR, the package built by
# the packaging.deb_build test; exits 77 (skipped) when dpkg-deb is not installed.
one_deb() {
    command -v dpkg-deb >/dev/null 2>&1 || { echo "dpkg-deb is not installed; skipping" >&2; exit 77; }
    set -- "$1"/*.deb
    if [ $# -ne 1 ] || [ ! -f "$1" ]; then
        echo "FAIL: expected one .deb, found: $*" >&2
        return 1
    fi
    echo "$1"
}
