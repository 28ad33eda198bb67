#!/bin/sh
# The writing aids over many files, each beside the outside tool a writer
# would reach for, timed as whole processes by farm-bench:
#   1. the tag index of 2,000 documents beside rg -o -c of the tag pattern;
#   2. the Research duplicate check of 200 imports against 5,000 files
#      beside find -size + sha256sum of every file;
#   3. 256-pixel thumbnails of 500 photographs beside ImageMagick's
#      mogrify -thumbnail.
# Usage: compare.sh <build folder with the benchmarks built>
set -eu
build=${1:?path to the build folder}
tool="$build/bench/WritingAidsProjectTool"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$tool" make-tags "$scratch/tags" 2000
"$tool" tags "$scratch/tags"
farm-bench -n 5 --vs "rg -o -c '#[A-Za-z][A-Za-z0-9_/-]*' $scratch/tags/Draft" -- "$tool" tags "$scratch/tags"

"$tool" make-research "$scratch/research" 5000
"$tool" duplicates "$scratch/research"
farm-bench -n 5 --vs "sh -c 'find $scratch/research -type f -size +0 -printf %s >/dev/null && find $scratch/research -type f -exec sha256sum {} + >/dev/null'" \
  -- "$tool" duplicates "$scratch/research"

"$tool" make-images "$scratch/photos" 500
mkdir -p "$scratch/magick"
farm-bench -n 3 --timeout 600 \
  --vs "sh -c 'rm -rf $scratch/magick/* && mogrify -path $scratch/magick -thumbnail 256x256 $scratch/photos/*.jpg'" \
  -- sh -c "rm -rf $scratch/thumbs && exec $tool thumbnails $scratch/photos $scratch/thumbs"
