#!/usr/bin/env bash
# The bluegray executable's texts at every start on one data folder, against the running local game
# server: the first start downloads the term table and keeps it, the second takes it from the
# cache, a third whose table host cannot be reached takes the cached table too; each time the main
# scene passes the layout check (no empty label, no term key shown) once the terms are in.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BLUEGRAY DEVSERVER_STATE_DIR" >&2; exit 2; }
client=$1
info="$2/devserver.json"
source "$(dirname "${BASH_SOURCE[0]}")/app_common.sh"
start_session
own_product_settings "$work/product_settings.json"
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
# The same product with its table on a port where nothing listens.
sed "s#https://localhost:8443/#https://127.0.0.1:1/#" "$source_dir/config/product_settings.json" \
  >"$work/unreachable_settings.json"

# start NAME SETTINGS IMPORTED: one start on the shared data folder, until the table is in
# (IMPORTED names how) and the city has settled; its output is kept in $work/NAME.
start() {
  local name=$1 settings=$2 imported=$3
  own_server
  : >"$out"
  BLUEGRAY_PRODUCT_SETTINGS=$settings "$client" --host "$(read_info host)" --port "$(read_info gatePort)" \
    --ca-file "$(read_info caFile)" --data-dir "$work/data" --run-seconds 120 --check-layout \
    --log-level info <"$work/in" >"$out" 2>&1 &
  pid=$!
  wait_for "[game] loaded" 60
  wait_for "[i18n] $imported" 30
  # The tiles' names that show as the city appears fade out within four seconds.
  sleep 5
  interrupt_client
  cp "$out" "$work/$name"
  [ "$status" -eq 0 ] || fail "$name start: exit status $status"
  grep -qF -- "[layout] no problems" "$out" || fail "$name start: the layout check found problems"
}

start first "$work/product_settings.json" "the downloaded table imported"
start second "$work/product_settings.json" "the cached table imported"
grep -qF -- "downloaded table" "$work/second" && fail "the second start downloaded the table again"
start unreachable "$work/unreachable_settings.json" "the cached table imported"
grep -qF -- "host not reachable" "$work/unreachable" || fail "the table's host was reached"
echo "three starts, each without a layout problem"
