#!/usr/bin/env bash
# The bluegray executable's screenshot against the running local game server, with no display at
# all: once the run has loaded the game it is ended, and its last frame is written as a PNG of the
# screen's size.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BLUEGRAY DEVSERVER_STATE_DIR" >&2; exit 2; }
client=$1
info="$2/devserver.json"
source "$(dirname "${BASH_SOURCE[0]}")/app_common.sh"
start_session
own_product_settings "$work/product_settings.json"
own_server

env -u DISPLAY -u WAYLAND_DISPLAY "$client" --host "$(read_info host)" --port "$(read_info gatePort)" \
  --ca-file "$(read_info caFile)" --data-dir "$work/client" --run-seconds 50 --screenshot "$work/city.png" \
  <"$work/in" >"$out" 2>&1 &
pid=$!
wait_for "[game] loaded" 40
interrupt_client
cat "$out"
[ "$status" -eq 0 ] || fail "exit status $status"
grep -qF -- "[screenshot] $work/city.png" "$out" || fail "no screenshot line"
# The PNG signature and a header of the screen's size (a portrait phone screen).
header=$(node -e '
  const b = require("fs").readFileSync(process.argv[1]);
  const png = b.slice(1, 4).toString() === "PNG" && b.slice(12, 16).toString() === "IHDR";
  console.log(png ? b.readUInt32BE(16) + "x" + b.readUInt32BE(20) : "not a PNG");' "$work/city.png")
[ "$header" = "1080x1920" ] || fail "the screenshot is $header"
