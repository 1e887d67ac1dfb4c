#!/usr/bin/env bash
# The bluegray executable with the inventory open against the running local game server: the bottom
# menu's items button opens it, every cell on screen has a title and an icon (a picture without art
# shows its sprite's name), and the run that ends with the inventory open logs no error or warning
# once it has stopped.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 BLUEGRAY DEVSERVER_STATE_DIR PRODUCT_SETTINGS" >&2; exit 2; }
client=$1
state=$2
info="$state/devserver.json"
source "$(dirname "${BASH_SOURCE[0]}")/app_common.sh"
start_session
# The product settings with the term table's address on this run's server.
sed "s#https://localhost:8443/#https://localhost:$(read_info i18nPort)/#" "$3" >"$work/product_settings.json"

BLUEGRAY_PRODUCT_SETTINGS="$work/product_settings.json" "$client" --host "$(read_info host)" \
  --port "$(read_info gatePort)" --ca-file "$(read_info caFile)" --data-dir "$work/data" \
  --run-seconds 12 <"$work/in" >"$out" 2>&1 &
pid=$!

wait_for "[game] loaded" 10
echo "tap Interface/Main UI/Bottom Menu/Items" >&3
wait_for "[screen] Window - Inventory shown" 5
# The cells pop in as they are laid out; the dump is taken once they are.
sleep 1
echo "dump" >&3
wait_for "Window - Inventory/Scroll/Content/Cell 0 to 3" 5
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit status $status"

cells=$(grep -E "Window - Inventory/Scroll/Content/Cell [0-9]+ to [0-9]+/[^/]*  \[on\]" "$out" || true)
[ -n "$cells" ] || fail "no inventory cell shown"
if grep -qE "/Cell [0-9]+ to [0-9]+/ (True|False)  \[on\]" <<<"$cells"; then
  fail "a cell without a title: $(grep -E "/ (True|False)  \[on\]" <<<"$cells" | head -1)"
fi
icons=$(grep -E "Window - Inventory/Scroll/Content/Cell [0-9]+ to [0-9]+/[^/]*/Icon  \[on\]" "$out" || true)
[ -n "$icons" ] || fail "no cell icon shown"
if grep -v "sprite " <<<"$icons" | grep -q .; then
  fail "a cell icon without a picture: $(grep -v "sprite " <<<"$icons" | head -1)"
fi
after=$(sed -n '/\[stop\]/,$p' "$out")
[ -n "$after" ] || fail "no [stop] line"
if grep -E " (error|warning) " <<<"$after" | grep -q .; then
  fail "the stop logged: $(grep -E " (error|warning) " <<<"$after" | head -3)"
fi
echo "$(wc -l <<<"$cells") cells, each with a title and an icon; nothing logged after the stop"
