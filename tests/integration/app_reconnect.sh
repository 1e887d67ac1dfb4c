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
read_info() { node -e 'const i = require(process.argv[1]); console.log(i[process.argv[2]]);' "$info" "$1"; }

work=$(mktemp -d)
pid=""
cleanup() {
  exec 3>&- 2>/dev/null || true
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
out="$work/out"
: >"$out"
mkfifo "$work/in"
exec 3<>"$work/in"  # held open for writing: the client reads the commands as they come

"$client" --host "$(read_info host)" --port "$(read_info gatePort)" --ca-file "$(read_info caFile)" \
  --data-dir "$work/data" --run-seconds 100 <"$work/in" >"$out" 2>&1 &
pid=$!

fail() { echo "--- output:"; cat "$out"; echo "FAIL: $*" >&2; exit 1; }
count() { grep -cF -- "$1" "$out" || true; }
# Waits until the output holds `times` lines with the text.
wait_for() {
  local text=$1 seconds=$2 times=${3:-1}
  for ((i = 0; i < seconds * 10; i++)); do
    [ "$(count "$text")" -ge "$times" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the client ended while waiting for \"$text\""
    sleep 0.1
  done
  fail "no line \"$text\" (${times} times) within ${seconds} s"
}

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
