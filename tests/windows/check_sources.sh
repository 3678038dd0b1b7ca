#!/usr/bin/env bash
# The source beside the Windows packages, as the licences' README promises it:
#   check_sources.sh PACKAGES-FOLDER COMMIT
# Every file SHA256SUMS names is there with its checksum; Qt's Debian source package is
# whole (its .dsc's files and checksums, as Debian's dscverify reads them); the game's
# source archive holds the commit's files; the README names the commit and each file.
set -uo pipefail
packages=$1
commit=$2
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "FAIL: $*"
  exit 1
}
cd "$packages" || fail "no folder $packages"
sha256sum --quiet -c SHA256SUMS || fail "a file beside the packages does not match SHA256SUMS"
readme=quorble/licences/README.txt
grep -q "$commit" "$readme" || fail "$readme does not name the commit built, $commit"

dsc=$(ls qt6-base_*.dsc 2>/dev/null) || fail "no Qt source package (.dsc) beside the packages"
dscverify --no-sig-check "$dsc" >dscverify.log 2>&1 || { cat dscverify.log; fail "$dsc is not whole"; }
rm -f dscverify.log
for f in $(dcmd "$dsc") quorble-*-source.tar.gz; do
  grep -q "$(basename "$f")" SHA256SUMS || fail "SHA256SUMS does not name $f"
  grep -q "$(basename "$f")" "$readme" || fail "$readme does not name $f"
done

archive=$(ls quorble-*-source.tar.gz)
top=${archive%-source.tar.gz}
listed=$(tar -tzf "$archive" | sed -n "s|^$top/||p" | grep -v -e '/$' -e '^$' | sort)
committed=$(git -C "$here" ls-tree -r --full-tree --name-only "$commit" | sort)
[ "$listed" = "$committed" ] || fail "$archive does not hold the files of commit $commit"
echo "source beside the packages: Qt's $dsc with its $(($(dcmd "$dsc" | wc -l) - 1)) files," \
  "$archive with the commit's $(echo "$committed" | wc -l) files, all named in $readme"
