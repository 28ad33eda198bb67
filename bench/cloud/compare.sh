#!/bin/sh
# The cloud project client's figures:
#   1. ServerHashTool beside sha256sum on a 1 GiB file (time and peak memory,
#      through farm-bench), with both digests compared;
#   2. CloudTransferBench: publishing and importing a 500-document project
#      against the cloud test server, its request counts, beside tar.
# Usage: compare.sh <build folder with bench/cloud built>
set -eu
build=${1:?path to the build folder}
tool="$build/bench/cloud/ServerHashTool"
transfer="$build/bench/cloud/CloudTransferBench"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
head -c 1073741824 /dev/urandom > "$scratch/one-gib.bin"
ours=$("$tool" "$scratch/one-gib.bin" | cut -d' ' -f1)
theirs=$(sha256sum "$scratch/one-gib.bin" | cut -d' ' -f1)
[ "$ours" = "$theirs" ] && echo "digests agree: $ours" || { echo "digests differ: $ours $theirs"; exit 1; }
farm-bench -n 5 --timeout 300 --vs "sha256sum $scratch/one-gib.bin" -- "$tool" "$scratch/one-gib.bin"
rm -f "$scratch/one-gib.bin"
"$transfer" --documents 500 --resources 20 --runs 3
