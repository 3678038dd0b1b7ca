#!/bin/sh
# The manual page as man and the manual-page indexer read it: check_manpage.sh PAGE
# man --warnings (as lintian runs it) must print nothing, and lexgrog must find its NAME
# line. Skipped (77) without man-db.
page=$1
for tool in man lexgrog; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed; skipping"; exit 77; }
done
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "$warnings"
    echo "FAIL: man --warnings"
    exit 1
fi
lexgrog "$page" || { echo "FAIL: lexgrog finds no NAME line"; exit 1; }
