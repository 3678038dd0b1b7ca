#!/bin/sh
# AppStream's own validator, pedantic and offline: check_metainfo.sh METAINFO
# Every remark fails the check except those made of choices kept on purpose: the id has
# capitals (io.github.quorble.Quorble, the name the desktop entry, the icons and the running
# program already share); and the developer is named both ways, <developer> for AppStream
# 1.0 (Debian 13), which calls <developer_name> deprecated, and <developer_name> for
# Debian 12's appstream (0.16), to which <developer> is unknown.
# Skipped (77) without appstream.
metainfo=$1
command -v appstreamcli >/dev/null 2>&1 || { echo "appstreamcli is not installed; skipping"; exit 77; }
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
status=$?
echo "$report"
[ $status -eq 0 ] || { echo "FAIL: appstreamcli validate"; exit 1; }
remarks=$(echo "$report" | grep -E '^[EWIP]: ' |
          grep -Ev '^P: [^ ]+: cid-contains-uppercase-letter |^I: [^ ]+: unknown-tag developer$' |
          grep -Ev '^I: [^ ]+: developer-name-tag-deprecated$')
if [ -n "$remarks" ]; then
    echo "FAIL: appstreamcli remarks on:"
    echo "$remarks"
    exit 1
fi
