#!/bin/sh
# Times the imports beside the outside tools doing the same work:
#   the Scrivener import of a 500-text project with 200 MB of research beside
#   `cp -r` of the package plus `pandoc -f rtf` on each of its texts;
#   the import of 1,000 research files beside `cp` plus `sha256sum`.
# Usage: bench/imports/compare.sh BUILD_DIR WORK_DIR
set -eu
build=$1
work=$2
here=$(dirname "$0")
mkdir -p "$work"
[ -d "$work/Big.scriv" ] || python3 "$here/make-fixtures.py" "$work"
tool="$build/bench/ImportProjectTool"
farm-bench -n 3 --timeout 600 \
  --vs "sh -c 'rm -rf $work/copy && cp -r $work/Big.scriv $work/copy && for f in $work/copy/Files/Data/*/content.rtf; do pandoc -f rtf -t gfm \$f >/dev/null; done'" \
  -- sh -c "rm -rf $work/p1 && $tool scrivener $work/Big.scriv $work/p1"
farm-bench -n 5 --timeout 300 \
  --vs "sh -c 'rm -rf $work/r2 && mkdir -p $work/r2 && cp $work/research/* $work/r2/ && sha256sum $work/r2/* >/dev/null'" \
  -- sh -c "rm -rf $work/p2 && $tool research $work/research $work/p2"
