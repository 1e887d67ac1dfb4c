#!/usr/bin/env bash
# The bluegray executable against the running local game server when the connector dies: the run
# shows the lost-connection popup, "tap Reconnect" on standard input logs in again and removes it and
# the re-login's loading screen is lifted; then the back key's quit question ends the run cleanly.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 BLUEGRAY DEVSERVER_STATE_DIR DEVSERVER_DIR" >&2; exit 2; }
client=$1
state=$2
devserver=$3
info="$state/devserver.json"
source "$(dirname "${BASH_SOURCE[0]}")/app_common.sh"
start_session
own_product_settings "$work/product_settings.json"
own_server

"$client" --host "$(read_info host)" --port "$(read_info gatePort)" --ca-file "$(read_info caFile)" \
  --data-dir "$work/data" --run-seconds 100 <"$work/in" >"$out" 2>&1 &
pid=$!

wait_for "[game] loaded" 30
"$devserver/restart" --state-dir "$state" --server connector

# No heartbeat for 15 s: the lost-connection popup, its texts and its one button.
wait_for "[screen] General Popup (" 45
popup=$(grep -F "[screen] General Popup (" "$out" | head -n 1)
case "$popup" in
  *" shown: Connection lost | "*"| Reconnect") ;;
  *) fail "not the lost-connection popup: $popup" ;;
esac
name=${popup#"[screen] "}
name=${name%% shown:*}

echo "tap Reconnect" >&3
wait_for "[input] tap Reconnect: Interface/Canvas/Safe Area/Screens/$name/Body/Buttons/Ok" 10
wait_for "[screen] $name hidden" 10
wait_for "[login] accepted" 30 2
wait_for "[game] loaded" 30 2
last_loading=$(grep -F "[loading]" "$out" | tail -n 1)
[ "$last_loading" = "[loading] the loading screen is lifted" ] || fail "the re-login's loading screen stays: $last_loading"

# The back key asks whether to leave; OK ends the run with status 0.
echo "back" >&3
wait_for "shown: Leave the game?" 10
echo "tap OK" >&3
status=0
wait "$pid" || status=$?
pid=""
cat "$out"
[ "$status" -eq 0 ] || fail "exit status $status"
grep -qF "[stop] after" "$out" || fail "no stop line"
