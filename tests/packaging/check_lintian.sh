#!/bin/sh
# Debian's own checks of the built package: check_lintian.sh DEB_DIR
# lintian, with informational and pedantic tags shown, must report no tag at all (what is
# overridden in the package says why in its override file), and hardening-check must find
# every hardening feature in the program. Control-flow marks are not asked for, nor the
# branch protection that Debian 13's hardening-check reads from the same marks: the C
# start-up files of Debian 12 and 13 carry none, so no program linked there can have them,
# even built with -fcf-protection as Debian 13 builds. Skipped (77) without lintian or
# devscripts.
. "$(dirname "$0")/one_deb.sh"
deb=$(one_deb "$1") || exit $?
for tool in lintian hardening-check; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed; skipping"; exit 77; }
done
status=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch" || exit 1
echo "lintian --display-info --pedantic $(basename "$deb"):"
report=$(lintian --display-info --pedantic "$deb" 2>&1)
echo "$report"
# Debian 13's lintian fails the package on any warning of AppStream's validator, which
# warns there of the homepage the project does not have yet: the package's metadata is
# judged instead by the validator itself, with the remarks kept on purpose accepted.
validation='^W: quorble: appstream-metadata-validation-failed '
if echo "$report" | grep -q "$validation"; then
    sh "$(dirname "$0")/check_metainfo.sh" "$scratch"/usr/share/metainfo/*.metainfo.xml >/dev/null &&
        report=$(echo "$report" | grep -v "$validation")
fi
if echo "$report" | grep -q '^[EWIPX]: '; then
    echo "FAIL: lintian reports the tags above"
    status=1
fi

# Debian 12's hardening-check knows no branch protection.
unmarked=--nocfprotection
hardening-check --help 2>&1 | grep -q -- --nobranchprotection && unmarked="$unmarked --nobranchprotection"
# shellcheck disable=SC2086
hardening-check $unmarked "$scratch/usr/bin/quorble" || { echo "FAIL: hardening-check"; status=1; }
exit $status
