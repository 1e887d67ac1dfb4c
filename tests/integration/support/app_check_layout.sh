#!/usr/bin/env bash
# The bluegray executable's layout check against the running local game server: the run loads the
# game, the back key's question is shown and answered, a building's details window is opened by a
# tap on its tile, and --check-layout finds nothing wrong on the last frame (exit status 0).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BLUEGRAY DEVSERVER_STATE_DIR" >&2; exit 2; }
client=$1
state=$2
info="$state/devserver.json"
source "$(dirname "${BASH_SOURCE[0]}")/app_common.sh"
start_session
own_product_settings "$work/product_settings.json"
own_server

"$client" --host "$(read_info host)" \
  --port "$(read_info gatePort)" --ca-file "$(read_info caFile)" --data-dir "$work/data" \
  --run-seconds 120 --check-layout <"$work/in" >"$out" 2>&1 &
pid=$!

wait_for "[game] loaded" 60
echo "back" >&3
wait_for "[screen] General Popup" 30
echo "tap Cancel" >&3
wait_for "hidden" 30
echo "tap Interface/Widget Layer/Windows/City View/Scroll View/Content/Urban Tiles/Tile 0 - 1" >&3
wait_for "[screen] Window - Building Details shown" 30
# The window's fade-in (half a second of the frames' real time) is over before the run ends as
# Ctrl-C ends it; the layout check runs on the last frame.
sleep 2
interrupt_client
[ "$status" -eq 0 ] || fail "exit status $status"
grep -qF -- "[layout] no problems" "$out" || fail "the layout check found problems"
cat "$out"
