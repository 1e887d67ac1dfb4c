#!/usr/bin/env bash
# devserver/start and devserver/stop on free ports of their own: stop ends exactly the recorded processes,
# frozen ones included, and leaves alone a process that merely looks like a server; a start whose
# ports are taken fails without leaving anything behind.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 DEVSERVER_FOLDER WORK_DIR" >&2; exit 2; }
devserver=$1
work=$2

first="$work/first"
second="$work/second"
decoy=""

cleanup() {
  "$devserver/stop" --state-dir "$first" >/dev/null 2>&1 || true
  "$devserver/stop" --state-dir "$second" >/dev/null 2>&1 || true
  [ -n "$decoy" ] && kill "$decoy" 2>/dev/null || true
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
alive() { [ -e "/proc/$1" ] && ! grep -q '^[^)]*) [ZX]' "/proc/$1/stat" 2>/dev/null; }
recorded_pids() { node -p "Object.values(require('$1/devserver.json').pids).join(' ')"; }

rm -rf "$work"
# Free ports of its own, chosen as the start begins.
DEVSERVER_PORTS=free "$devserver/start" --state-dir "$first" >/dev/null
pids=$(recorded_pids "$first")
for pid in $pids; do alive "$pid" || fail "recorded pid $pid is not running"; done

# A second server on the first one's ports must refuse to start and leave the first one running.
if (set -a && . "$first/environment" && set +a &&
    DEVSERVER_PORTS="" DEVSERVER_PORT_WAIT=0 "$devserver/start" --state-dir "$second") >/dev/null 2>"$work/second.err"; then
  fail "a second start on busy ports succeeded"
fi
grep -q "already in use" "$work/second.err" || fail "no clear reason for the refused start: $(cat "$work/second.err")"
[ ! -d "$second/pids" ] || [ -z "$(ls -A "$second/pids")" ] || fail "the refused start left pid records"
for pid in $pids; do alive "$pid" || fail "the refused start ended pid $pid of the first server"; done

# A process with the servers' command line, and a stale record naming it, must survive stop.
(exec -a "node app.js env=development serverType=connector id=connector-server-1" sleep 60) &
decoy=$!
mkdir -p "$first/pids"
echo "$decoy 1" > "$first/pids/stale.pid"

connector=$(node -p "require('$first/devserver.json').pids.connector")
kill -STOP "$connector"
"$devserver/stop" --state-dir "$first" 2>"$work/stop.err" || fail "stop failed: $(cat "$work/stop.err")"
# SIGTERM ends a frozen server only after SIGCONT; without it stop would have needed SIGKILL.
[ ! -s "$work/stop.err" ] || fail "stop did not end the servers with SIGTERM: $(cat "$work/stop.err")"
for pid in $pids; do ! alive "$pid" || fail "pid $pid still runs after stop"; done
alive "$decoy" || fail "stop ended a process it had not started"
[ ! -d "$first/pids" ] || fail "stop left the pid records"

"$devserver/stop" --state-dir "$first" || fail "stop with nothing running did not exit 0"
echo "devserver lifecycle: ok"
