#!/usr/bin/env bash
# The bluegray executable's screenshot against the running local game server, with no display at
# all: the run loads the game and its last frame is written as a PNG of the screen's size.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BLUEGRAY DEVSERVER_STATE_DIR" >&2; exit 2; }
client=$1
info="$2/devserver.json"
source "$(dirname "${BASH_SOURCE[0]}")/app_common.sh"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
own_product_settings "$data/product_settings.json"

status=0
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$client" --host "$(read_info host)" --port "$(read_info gatePort)" \
  --ca-file "$(read_info caFile)" --data-dir "$data/client" --run-seconds 3 --screenshot "$data/city.png" 2>&1) || status=$?
echo "$output"
[ "$status" -eq 0 ] || fail "exit status $status"
grep -qF -- "[screenshot] $data/city.png" <<<"$output" || fail "no screenshot line"
# The PNG signature and a header of the screen's size (a portrait phone screen).
header=$(node -e '
  const b = require("fs").readFileSync(process.argv[1]);
  const png = b.slice(1, 4).toString() === "PNG" && b.slice(12, 16).toString() === "IHDR";
  console.log(png ? b.readUInt32BE(16) + "x" + b.readUInt32BE(20) : "not a PNG");' "$data/city.png")
[ "$header" = "1080x1920" ] || fail "the screenshot is $header"
