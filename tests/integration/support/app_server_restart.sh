#!/usr/bin/env bash
# The bluegray executable against a local game server of its own that is stopped while the player
# plays and started again in the same state folder: the player is told of the lost server by the
# lost-connection popup at once (a stopped server is no lost network), the server comes back
# with the certificate the client trusts, and "tap Reconnect" logs in again, the re-login's loading
# screen lifted once the game is loaded.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 BLUEGRAY DEVSERVER_DIR WORK_DIR" >&2; exit 2; }
client=$1
devserver=$2
state=$3
info="$state/devserver.json"
source "$(dirname "${BASH_SOURCE[0]}")/app_common.sh"

rm -rf "$state"
start_session
stop_own_server() { "$devserver/stop" --state-dir "$state" >/dev/null 2>&1 || true; end_session; }
trap stop_own_server EXIT
DEVSERVER_PORTS=free "$devserver/start" --state-dir "$state" >/dev/null
own_product_settings "$work/product_settings.json"
cp "$state/cert.pem" "$work/first-cert.pem"
# Its ports, for the start again (stop removes the state folder's record of them).
cp "$state/environment" "$work/environment"

"$client" --host "$(read_info host)" --port "$(read_info gatePort)" --ca-file "$(read_info caFile)" \
  --data-dir "$work/data" --run-seconds 150 <"$work/in" >"$out" 2>&1 &
pid=$!
wait_for "[game] loaded" 30

# The whole server goes: its connection's end is told at once, long before the heartbeat's limit
# (15 s), by the popup and its button.
"$devserver/stop" --state-dir "$state"
stopped=$SECONDS
wait_for "[screen] General Popup (" 25
popup=$(grep -F "[screen] General Popup (" "$out" | head -n 1)
case "$popup" in
  *" shown: Connection lost | "*"| Reconnect") ;;
  *) fail "not the lost-connection popup: $popup" ;;
esac
[ $((SECONDS - stopped)) -le 5 ] || fail "the popup came $((SECONDS - stopped)) s after the server stopped"
grep -qF "[popup] No internet connection" "$out" && fail "the stopped server was taken for a lost network"
name=${popup#"[screen] "}
name=${name%% shown:*}

# Started again on the same ports: it keeps its certificate, so the client's CA file still holds.
(set -a && . "$work/environment" && set +a && DEVSERVER_PORTS="" "$devserver/start" --state-dir "$state") >/dev/null
cmp -s "$state/cert.pem" "$work/first-cert.pem" || fail "the server started again with another certificate"

reconnect=$SECONDS
echo "tap Reconnect" >&3
wait_for "[input] tap Reconnect: Interface/Canvas/Safe Area/Screens/$name/Body/Buttons/Ok" 10
wait_for "[screen] $name hidden" 10
wait_for "[login] accepted" 40 2
wait_for "[game] loaded" 40 2
# The second load is timed from the reconnect, not from the first start.
reload_ms=$(grep -F "[game] loaded in " "$out" | tail -n 1 | sed 's/.*loaded in \([0-9]*\) ms.*/\1/')
[ "$reload_ms" -le $(((SECONDS - reconnect + 1) * 1000)) ] ||
  fail "the reconnect's load is told as $reload_ms ms, $((SECONDS - reconnect)) s after the tap"
last_loading=$(grep -F "[loading]" "$out" | tail -n 1)
[ "$last_loading" = "[loading] the loading screen is lifted" ] || fail "the re-login's loading screen stays: $last_loading"
# The country lookup asks its fixed address (localhost:8443), which may be another run's server with
# a certificate of its own: only this run's server is looked at.
grep -F "certificate verify failed" "$out" | grep -vqF "country detection:" &&
  fail "the server started again was not trusted"
interrupt_client
cat "$out"
[ "$status" -eq 0 ] || fail "exit status $status"
echo "server stopped and started again: ok"
