#!/usr/bin/env bash
# A teacher's word lists through a reinstall and an uninstall, under Wine in the scratch
# prefix $WINEPREFIX:
#   teacher_lists.sh SETUP.EXE
# After a silent install, each list is put in one state, then the installer runs again and
# later the uninstaller; each list must then be as the table below says:
#   changed      she changed it: kept by the reinstall, this version's beside it as .new;
#                kept by the uninstall (the .new goes)
#   older        as an earlier version installed it: replaced by this version's
#   deleted      she deleted it: installed again
#   unchanged    replaced, then removed
#   her own      a list of a name the game does not ship: never touched
set -uo pipefail
setup=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
. "$here/wine_common.sh"
sum() { sha256sum <"$1" | cut -d' ' -f1; }

wine_ "$setup" /S || fail "the first install ended with status $?"
location=$(reg_value InstallLocation)
[ -n "$location" ] || fail "no InstallLocation after the install"
dir=$(wine_ winepath -u "$location" 2>/dev/null)
words=$dir/words
[ -f "$words/L_n.txt" ] || fail "no words\\L_n.txt installed"
shipped=$(mktemp -d)
trap 'rm -rf "$shipped"' EXIT
cp "$words"/*.txt "$shipped/"

# The states: a list changed (a word added, with Windows line ends as Notepad writes them),
# one left as an "earlier version" installed it (the installed copy and the record both
# changed), one deleted, one untouched, and one of her own.
printf 'Apfelbaum\r\nZwetschgenbaum\r\n' >>"$words/L_n.txt"
printf 'aalt\n' >"$words/G_v.txt"
cp "$words/G_v.txt" "$dir/installed-lists/G_v.txt"
rm "$words/F_a.txt"
printf 'Mond\nSonne\n' >"$words/Klasse_3b.txt"
changed=$(sum "$words/L_n.txt")
own=$(sum "$words/Klasse_3b.txt")

wine_ "$setup" /S || fail "the reinstall ended with status $?"
[ "$(sum "$words/L_n.txt")" = "$changed" ] || fail "the reinstall changed the teacher's L_n.txt"
[ "$(sum "$words/L_n.txt.new")" = "$(sum "$shipped/L_n.txt")" ] ||
  fail "the reinstall did not put this version's list beside it as L_n.txt.new"
[ "$(sum "$words/G_v.txt")" = "$(sum "$shipped/G_v.txt")" ] ||
  fail "the reinstall did not replace G_v.txt as an earlier version installed it"
[ -e "$words/G_v.txt.new" ] && fail "the reinstall put a G_v.txt.new beside a list of its own"
[ "$(sum "$words/F_a.txt")" = "$(sum "$shipped/F_a.txt")" ] ||
  fail "the reinstall did not install the deleted F_a.txt again"
[ "$(sum "$words/E_n.txt")" = "$(sum "$shipped/E_n.txt")" ] || fail "E_n.txt is not as shipped"
[ "$(sum "$words/Klasse_3b.txt")" = "$own" ] || fail "the reinstall changed the teacher's own list"
[ "$(ls "$words" | grep -c '\.new$')" -eq 1 ] || fail "more than one .new: $(ls "$words")"
echo "reinstall: changed L_n.txt kept (sha256 $changed), this version's beside it as L_n.txt.new;"
echo "  G_v.txt of an earlier version replaced, the deleted F_a.txt installed again, her own list kept"

# A second reinstall: the .new is this version's again, and still the only one.
wine_ "$setup" /S || fail "the second reinstall ended with status $?"
[ "$(sum "$words/L_n.txt")" = "$changed" ] || fail "the second reinstall changed L_n.txt"
[ "$(ls "$words" | grep -c '\.new$')" -eq 1 ] || fail "the second reinstall: $(ls "$words")"

quiet=$(reg_value QuietUninstallString)
eval "set -- $(printf '%s' "$quiet" | sed 's/\\/\\\\/g')"
wine_ "$@" || fail "the uninstaller ended with status $?"
for _ in $(seq 1 60); do
  [ -e "$dir/uninstall.exe" ] || break
  sleep 0.5
done
left=$(cd "$dir" && find . -type f | sort | tr '\n' ' ')
[ "$left" = "./words/Klasse_3b.txt ./words/L_n.txt " ] ||
  fail "after the uninstall $dir holds: $left (only the two lists of the teacher should stay)"
[ "$(sum "$words/L_n.txt")" = "$changed" ] || fail "the uninstall changed L_n.txt"
[ "$(sum "$words/Klasse_3b.txt")" = "$own" ] || fail "the uninstall changed her own list"
echo "uninstall: left only words\\L_n.txt (sha256 $(sum "$words/L_n.txt")) and words\\Klasse_3b.txt"
rm -rf "$dir"
echo "teacher's lists: reinstall and uninstall passed"
