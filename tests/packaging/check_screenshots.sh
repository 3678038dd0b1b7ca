#!/bin/sh
# Every screenshot the AppStream metadata advertises must be a file committed in this repository:
# check_screenshots.sh METAINFO SOURCE_DIR
# The URLs name files on the main branch, so each maps to a path in the source tree. Skipped
# (77) while the screenshot folder has not been added yet.
metainfo=$1
source_dir=$2
prefix='https://raw.githubusercontent.com/quorble/quorble/main/'

urls=$(sed -n 's:.*<image[^>]*>\([^<]*\)</image>.*:\1:p' "$metainfo")
if [ -z "$urls" ]; then
    echo "FAIL: $metainfo advertises no screenshot image"
    exit 1
fi
if [ ! -d "$source_dir/docs/screenshots" ]; then
    echo "docs/screenshots is not in the tree yet; skipping"
    exit 77
fi
status=0
for url in $urls; do
    case $url in
        "$prefix"*) path=${url#"$prefix"} ;;
        *) echo "FAIL: $url does not point into the repository's main branch"; status=1; continue ;;
    esac
    if [ ! -f "$source_dir/$path" ]; then
        echo "FAIL: $url names $path, which is not in the tree"
        status=1
    elif [ "$(od -An -tx1 -N8 "$source_dir/$path" | tr -d ' \n')" != 89504e470d0a1a0a ]; then
        echo "FAIL: $path is not a PNG image"
        status=1
    else
        echo "ok: $path"
    fi
done
exit $status
