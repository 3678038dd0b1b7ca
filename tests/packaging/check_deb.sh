#!/bin/sh
# Builds the Debian package from the build tree and checks what it installs:
# check_deb.sh CPACK CPACK_CONFIG SCRATCH_DIR APP_ID
#
# The package is unpacked with dpkg -x into a scratch root, and the files are looked for where
# the desktop and the game expect them once installed under /usr. Skipped (77) when dpkg-deb or
# dpkg-shlibdeps (which computes the Depends line) is not installed.
cpack=$1
config=$2
scratch=$3
app_id=$4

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

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root"
cd "$scratch" || exit 1
if ! "$cpack" -G DEB --config "$config" -B "$scratch/out" >cpack.log 2>&1; then
    cat cpack.log
    echo "FAIL: cpack -G DEB failed"
    exit 1
fi
set -- "$scratch"/out/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    cat cpack.log
    echo "FAIL: expected one .deb in $scratch/out, found: $*"
    exit 1
fi
deb=$1
echo "built $deb"
dpkg-deb -x "$deb" root || { echo "FAIL: dpkg -x failed"; exit 1; }
root=$scratch/root

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# Reads KEY=value from a desktop entry's [Desktop Entry] group.
desktop_key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/s/^'"$1"'=//p' "$2" | head -n 1
}

# Width and height of a PNG, from its IHDR chunk.
png_size() {
    w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
    h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
    echo "${w}x${h}"
}

# Control fields.
[ "$(dpkg-deb -f "$deb" Package)" = quorble ] || fail "package name is '$(dpkg-deb -f "$deb" Package)', expected quorble"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is '$(dpkg-deb -f "$deb" Section)', expected games"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer field"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# One package name a line, without version constraints; alternatives ("a | b") count as named.
depends_names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')
for lib in libqt6core6 libqt6widgets6 libc6 libstdc++6; do
    echo "$depends_names" | grep -Fxq "$lib" || fail "Depends does not name $lib"
done

# Nothing outside /usr, nothing under /usr/local: the package is installed by dpkg.
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ ! -e "$root/usr/local" ] || fail "files under /usr/local"

# The program.
exe=$root/usr/bin/quorble
[ -f "$exe" ] && [ -x "$exe" ] || fail "usr/bin/quorble is missing or not executable"

# The twelve word files: language E, F, G or L; class n, v or a.
words=$root/usr/share/quorble/words
for lang in E F G L; do
    for class in n v a; do
        [ -f "$words/${lang}_${class}.txt" ] || fail "usr/share/quorble/words/${lang}_${class}.txt is missing"
    done
done
count=$(find "$words" -maxdepth 1 -name '*.txt' 2>/dev/null | wc -l)
[ "$count" -eq 12 ] || fail "usr/share/quorble/words holds $count .txt files, expected 12"

# The menu entry, and what its Exec and Icon lines refer to.
desktop=$root/usr/share/applications/$app_id.desktop
if [ ! -f "$desktop" ]; then
    fail "usr/share/applications/$app_id.desktop is missing"
else
    exec_line=$(desktop_key Exec "$desktop")
    program=${exec_line%% *}
    case $program in
        "") fail "the desktop entry has no Exec line" ;;
        /*) [ -x "$root$program" ] || fail "Exec names $program, which the package does not install" ;;
        *) [ -x "$root/usr/bin/$program" ] || fail "Exec names $program, which is not in /usr/bin" ;;
    esac
    # The main category Game and one of its registered subcategories, so that menus file the
    # program with the games.
    categories=$(desktop_key Categories "$desktop" | tr ';' '\n')
    echo "$categories" | grep -Fxq Game || fail "Categories does not include Game"
    echo "$categories" | grep -Exq 'ActionGame|AdventureGame|ArcadeGame|BoardGame|BlocksGame|CardGame|KidsGame|LogicGame|RolePlaying|Shooter|Simulation|SportsGame|StrategyGame' \
        || fail "Categories names no game subcategory"
    icon=$(desktop_key Icon "$desktop")
    [ "$icon" = "$app_id" ] || fail "Icon is '$icon', expected the application id $app_id"
fi
hicolor=$root/usr/share/icons/hicolor
for size in 16 32 48 64 128 256; do
    png=$hicolor/${size}x${size}/apps/$app_id.png
    if [ ! -f "$png" ]; then
        fail "icon ${size}x${size}/apps/$app_id.png is missing"
    elif [ "$(png_size "$png")" != "${size}x${size}" ]; then
        fail "icon ${size}x${size}/apps/$app_id.png is $(png_size "$png") pixels"
    fi
done
[ -f "$hicolor/scalable/apps/$app_id.svg" ] || fail "icon scalable/apps/$app_id.svg is missing"

# The AppStream metadata, named by its id and launching the installed menu entry.
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
if [ ! -f "$metainfo" ]; then
    fail "usr/share/metainfo/$app_id.metainfo.xml is missing"
else
    grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\([^<]*\)</launchable>.*:\1:p' "$metainfo")
    [ -f "$root/usr/share/applications/$launchable" ] || fail "the metainfo launches '$launchable', which the package does not install"
fi

if [ $status -eq 0 ]; then
    echo "package contents ok"
else
    echo "installed files:"
    (cd "$root" && find . -type f | sort)
fi
exit $status
