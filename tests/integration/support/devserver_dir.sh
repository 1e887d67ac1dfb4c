#!/usr/bin/env bash
# devserver_dir.sh PREFIX COMMAND ARGS...: runs COMMAND with each argument "@DIR@" replaced by the
# state folder of the local game server that ctest handed this test (PREFIX followed by the id in
# CTEST_RESOURCE_GROUP_0_DEVSERVER, "id:N,slots:1").
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 PREFIX COMMAND [ARGS...]" >&2; exit 2; }
prefix=$1
shift
group=${CTEST_RESOURCE_GROUP_0_DEVSERVER:-}
id=${group#id:}
id=${id%%,*}
if [ -z "$group" ] || ! [[ "$id" =~ ^[0-9]+$ ]]; then
  echo "$0: no local game server handed out (CTEST_RESOURCE_GROUP_0_DEVSERVER=\"$group\"); run this test through ctest" >&2
  exit 2
fi
args=()
for arg in "$@"; do
  [ "$arg" = "@DIR@" ] && arg="$prefix$id"
  args+=("$arg")
done
exec "${args[@]}"
