#!/bin/sh
# Checks what the Debian package installs: check_deb.sh DEB_DIR SCRATCH_DIR APP_ID
#
# DEB_DIR holds the one package built from the build tree. It is unpacked with dpkg-deb -x
# into a scratch root, and the files are looked for where the desktop and the game expect
# them once installed under /usr. Skipped (77) when dpkg-deb is not installed.
. "$(dirname "$0")/one_deb.sh"
deb=$(one_deb "$1") || exit $?
scratch=$2
app_id=$3

rm -rf "$scratch"
mkdir -p "$scratch/root"
cd "$scratch" || exit 1
echo "checking $deb"
dpkg-deb -x "$deb" root || { echo "FAIL: dpkg-deb -x failed"; exit 1; }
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
# A program in /usr/bin: Debian's section games is for programs in /usr/games.
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section is '$(dpkg-deb -f "$deb" Section)', expected education"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer field"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# One package name a line, without version constraints; alternatives ("a | b") count as named.
depends_names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')
# Debian 13 renamed libraries for 64-bit time ("t64"): either name is the library.
for lib in libqt6core6 libqt6widgets6 libc6 libstdc++6; do
    echo "$depends_names" | grep -Fxq -e "$lib" -e "${lib}t64" || fail "Depends does not name $lib"
done

# Nothing outside /usr, nothing under /usr/local: the package is installed by dpkg.
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ ! -e "$root/usr/local" ] || fail "files under /usr/local"

# The program.
exe=$root/usr/bin/quorble
[ -f "$exe" ] && [ -x "$exe" ] || fail "usr/bin/quorble is missing or not executable"

# The manual page, where man finds it, and the documents Debian wants of every package.
for doc in share/man/man6/quorble.6.gz share/doc/quorble/copyright share/doc/quorble/changelog.gz; do
    [ -f "$root/usr/$doc" ] || fail "usr/$doc is missing"
done
if command -v man >/dev/null 2>&1; then
    page=$(MANWIDTH=80 man -l "$root/usr/share/man/man6/quorble.6.gz" 2>&1 | head -n 5)
    echo "$page" | grep -q 'quorble - guess' || fail "man -l cannot read the installed manual page: $page"
fi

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
