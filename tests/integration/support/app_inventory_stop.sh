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
  --run-seconds 120 <"$work/in" >"$out" 2>&1 &
pid=$!

wait_for "[game] loaded" 60
echo "tap Interface/Main UI/Bottom Menu/Items" >&3
wait_for "[screen] Window - Inventory shown" 30
# The cells pop in as they are laid out and take their titles once the texts are in: the tree is
# dumped (each dump ended by the help line after it) until the last dump's cells all have a title
# and an icon with a picture, within 30 s.
cell_rows="Window - Inventory/Scroll/Content/Cell [0-9]+ to [0-9]+/[^/]*  \\[on\\]"
icon_rows="Window - Inventory/Scroll/Content/Cell [0-9]+ to [0-9]+/[^/]*/Icon  \\[on\\]"
last_dump() { awk '/^\[ui\] scene Main$/{block=""} /^\[ui\] /{block=block $0 "\n"} END{printf "%s", block}' "$out"; }
problem="no dump"
for ((dumps = 1; dumps <= 30; dumps++)); do
  echo "dump" >&3
  echo "help" >&3
  wait_for "[input] commands on standard input" 30 "$dumps"
  dump=$(last_dump)
  cells=$(grep -E "$cell_rows" <<<"$dump" || true)
  icons=$(grep -E "$icon_rows" <<<"$dump" || true)
  if [ -z "$cells" ]; then
    problem="no inventory cell shown"
  elif grep -qE "/Cell [0-9]+ to [0-9]+/ (True|False)  \[on\]" <<<"$cells"; then
    problem="a cell without a title: $(grep -E "/ (True|False)  \[on\]" <<<"$cells" | head -1)"
  elif [ -z "$icons" ]; then
    problem="no cell icon shown"
  elif grep -v "sprite " <<<"$icons" | grep -q .; then
    problem="a cell icon without a picture: $(grep -v "sprite " <<<"$icons" | head -1)"
  else
    problem=""
    break
  fi
  sleep 1
done
[ -z "$problem" ] || fail "$problem"
# The run ends as Ctrl-C ends it, with the inventory still open.
interrupt_client
[ "$status" -eq 0 ] || fail "exit status $status"

# A time server that cannot be reached is expected here (the machine may have no network) and
# may answer while the run stops; its warning says so and is not the stop's.
after=$(sed -n '/\[stop\]/,$p' "$out" | grep -vF "[NTP]" || true)
grep -q "^\[stop\]" <<<"$after" || fail "no [stop] line"
if grep -E " (error|warning) " <<<"$after" | grep -q .; then
  fail "the stop logged: $(grep -E " (error|warning) " <<<"$after" | head -3)"
fi
echo "$(wc -l <<<"$cells") cells, each with a title and an icon; nothing logged after the stop"
