#!/usr/bin/env bash
# The bluegray executable against the running local game server: it logs in, loads the game, reports
# the player and the first pushes, logs the commanders it read, and ends cleanly when interrupted.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BLUEGRAY DEVSERVER_STATE_DIR" >&2; exit 2; }
client=$1
info="$2/devserver.json"
source "$(dirname "${BASH_SOURCE[0]}")/app_common.sh"
start_session
own_product_settings "$work/product_settings.json"
own_server

"$client" --host "$(read_info host)" --port "$(read_info gatePort)" --ca-file "$(read_info caFile)" \
  --data-dir "$work/client" --run-seconds 50 --log-level info <"$work/in" >"$out" 2>&1 &
pid=$!
wait_for "[game] loaded" 40
wait_for "[push] onRefreshGold: gold 760" 20
interrupt_client
cat "$out"
[ "$status" -eq 0 ] || fail "exit status $status"
for line in "[login] accepted: player id 1001" "[game] player: Commander (id 1001)" \
  "[game] kingdom: 12 shown as 47, castle at [S:47  X:312  Y:488]" "[stop] interrupted after"; do
  grep -qF -- "$line" "$out" || fail "no line \"$line\""
done
# The fixture's commanders are named once, when the configuration is read.
[ "$(grep -cF -- "[commanders] read 4 commanders: 7" "$out")" -eq 1 ] ||
  fail "the commanders read are not named exactly once"
