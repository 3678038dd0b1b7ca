#!/bin/sh
# AppStream's own validator, pedantic and offline: check_metainfo.sh METAINFO
# Every remark fails the check except those made of choices kept on purpose: the id has
# capitals (io.github.quorble.Quorble, the name the desktop entry, the icons and the running
# program already share); the developer is named both ways, <developer> for AppStream
# 1.0 (Debian 13), which calls <developer_name> deprecated, and <developer_name> for
# Debian 12's appstream (0.16), to which <developer> is unknown; and no homepage, which
# AppStream 1.0 warns of: the project has no page on the web yet, and an address that does
# not exist would send players nowhere.
# Skipped (77) without appstream.
metainfo=$1
command -v appstreamcli >/dev/null 2>&1 || { echo "appstreamcli is not installed; skipping"; exit 77; }
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
status=$?
echo "$report"
remarks=$(echo "$report" | grep -E '^[EWIP]: ')
unaccepted=$(echo "$remarks" |
          grep -Ev '^P: [^ ]+: cid-contains-uppercase-letter |^I: [^ ]+: unknown-tag developer$' |
          grep -Ev '^I: [^ ]+: developer-name-tag-deprecated$|^W: [^ ]+: url-homepage-missing$')
if [ -n "$unaccepted" ]; then
    echo "FAIL: appstreamcli remarks on:"
    echo "$unaccepted"
    exit 1
fi
# A failure with no remark at all (the file unreadable) is one too.
[ $status -eq 0 ] || [ -n "$remarks" ] || { echo "FAIL: appstreamcli validate"; exit 1; }
