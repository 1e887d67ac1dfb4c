#!/usr/bin/env bash
# The bluegray executable against the running local game server: it logs in, loads the game, reports
# the player and the first pushes, logs the commanders it read, and ends cleanly after --run-seconds.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BLUEGRAY DEVSERVER_STATE_DIR" >&2; exit 2; }
client=$1
info="$2/devserver.json"
source "$(dirname "${BASH_SOURCE[0]}")/app_common.sh"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
own_product_settings "$data/product_settings.json"

status=0
output=$("$client" --host "$(read_info host)" --port "$(read_info gatePort)" --ca-file "$(read_info caFile)" \
  --data-dir "$data/client" --run-seconds 4 --log-level info 2>&1) || status=$?
echo "$output"
[ "$status" -eq 0 ] || fail "exit status $status"
for line in "[login] accepted: player id 1001" "[game] player: Commander (id 1001)" \
  "[game] kingdom: 12 shown as 47, castle at [S:47  X:312  Y:488]" "[push] onRefreshGold: gold 760" "[stop] after"; do
  grep -qF -- "$line" <<<"$output" || fail "no line \"$line\""
done
# The fixture's commanders are named once, when the configuration is read.
[ "$(grep -cF -- "[commanders] read 4 commanders: 7" <<<"$output")" -eq 1 ] ||
  fail "the commanders read are not named exactly once"
