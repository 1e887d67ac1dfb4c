# Sourced by the app_*.sh scripts once `info` names the running local server's state file.

# One field of the server's state file.
read_info() { node -e 'const i = require(process.argv[1]); console.log(i[process.argv[2]]);' "$info" "$1"; }

# control METHOD PATH: one call of the server's control channel (no body; the answer's JSON printed).
control() {
  node -e '
    const [port, method, target] = process.argv.slice(1);
    const request = require("http").request({ host: "127.0.0.1", port, method, path: target }, (answer) => {
      let text = "";
      answer.on("data", (chunk) => (text += chunk));
      answer.on("end", () => { console.log(text); process.exit(answer.statusCode === 200 ? 0 : 1); });
    });
    request.on("error", (error) => { console.error(error.message); process.exit(1); });
    request.end(method === "POST" ? "{}" : undefined);' "$(read_info controlPort)" "$1" "$2"
}
# own_server: the run starts from a state of its own, whatever ran on this server before: the
# variant fixture files a test that ended early left behind are removed, the server is reset, and
# the sessions of earlier tests are kicked and gone (within 30 s) before the client connects.
own_server() {
  rm -rf "$(dirname "$info")/fixtures"
  control POST /reset >/dev/null || fail "the server's reset was refused"
  control POST /kick >/dev/null || fail "the server's kick was refused"
  for ((i = 0; i < 300; i++)); do
    [ "$(control GET /health | node -e 'let t = ""; process.stdin.on("data", (c) => (t += c)).on("end", () => console.log(JSON.parse(t).sessions))')" = 0 ] && return 0
    sleep 0.1
  done
  fail "sessions of an earlier test stay open"
}

# own_product_settings FILE: writes the product settings to FILE with the term table's address on
# this run's server, and points the client at them (BLUEGRAY_PRODUCT_SETTINGS): a run asks for its
# terms the server it plays on, never the product's own address, where no test runs a server.
own_product_settings() {
  local source_dir
  source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
  sed "s#https://localhost:8443/#https://localhost:$(read_info i18nPort)/#" \
    "$source_dir/config/product_settings.json" >"$1"
  export BLUEGRAY_PRODUCT_SETTINGS="$1"
}

# A work directory removed on exit, the client's output file `out`, and its standard input as a FIFO
# held open for writing on descriptor 3, so that each command written there reaches the client as it
# is written. A client started in the background puts its process id in `pid`; it is stopped on exit.
start_session() {
  work=$(mktemp -d)
  pid=""
  trap end_session EXIT
  out="$work/out"
  : >"$out"
  mkfifo "$work/in"
  exec 3<>"$work/in"
}
end_session() {
  exec 3>&- 2>/dev/null || true
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

fail() {
  if [ -n "${out:-}" ]; then
    echo "--- output:"
    cat "$out"
  fi
  echo "FAIL: $*" >&2
  exit 1
}
count() { grep -cF -- "$1" "$out" || true; }
# Waits until the output holds `times` (default 1) lines with the text, failing if the client ends.
wait_for() {
  local text=$1 seconds=$2 times=${3:-1}
  for ((i = 0; i < seconds * 10; i++)); do
    [ "$(count "$text")" -ge "$times" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the client ended while waiting for \"$text\""
    sleep 0.1
  done
  fail "no line \"$text\" (${times} times) within ${seconds} s"
}
# Ends the client started in the background as Ctrl-C in its terminal does, once what the test
# waited for has shown (a run bounded by --run-seconds alone ends at a moment of its own, early on
# a loaded machine), and waits for it; its exit status is left in `status`.
interrupt_client() {
  status=0
  kill -INT "$pid" 2>/dev/null || true
  wait "$pid" || status=$?
  pid=""
}
