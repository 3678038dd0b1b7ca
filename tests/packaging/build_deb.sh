#!/bin/sh
# Builds the Debian package from the build tree, as a packager would:
#   build_deb.sh CPACK CPACK_CONFIG OUT_DIR
# OUT_DIR is emptied first and then holds the one package. Skipped (77) when dpkg-deb or
# dpkg-shlibdeps (which computes the Depends line) is not installed.
cpack=$1
config=$2
out=$3
for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed; skipping"
        exit 77
    fi
done
if [ ! -f "$config" ]; then
    echo "FAIL: $config does not exist; is cmake/packaging.cmake included?"
    exit 1
fi
rm -rf "$out"
mkdir -p "$out"
if ! "$cpack" -G DEB --config "$config" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack -G DEB failed"
    exit 1
fi
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
