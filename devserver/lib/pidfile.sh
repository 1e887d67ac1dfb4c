# Shared by devserver/start and devserver/stop: a process is recorded as "<pid> <start time>", the
# start time being field 22 of /proc/<pid>/stat, so that a pid the system has since given to another
# process is never taken for ours.

# Prints the start time of a running process, or nothing when there is no such process.
process_start_time() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  # The command name (field 2) may hold blanks; the fields after its closing parenthesis do not.
  stat=${stat##*) }
  # shellcheck disable=SC2086
  set -- $stat
  echo "${20}"
}

# True while the recorded process runs (a zombie counts as ended).
recorded_alive() {
  local pid=$1 started=$2 state
  [ "$(process_start_time "$pid")" = "$started" ] || return 1
  state=$(sed -e 's/^.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1) || return 1
  [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# Starts one server process of the app in the background (out of the caller's process group and
# terminal) and records it in $dir/pids/NAME.pid; sets launched_pid. Needs $here, $dir and fail().
launch_server() {
  local name=$1; shift
  (cd "$here" && exec setsid node app.js env=development "$@" </dev/null >>"$dir/logs/$name.log" 2>&1) &
  local pid=$!
  local started=""
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    started=$(process_start_time "$pid")
    [ -n "$started" ] && break
    sleep 0.05
  done
  [ -n "$started" ] || fail "$name exited at once; log:$(echo; tail -n 30 "$dir/logs/$name.log")"
  echo "$pid $started" > "$dir/pids/$name.pid"
  launched_pid=$pid
}

# Writes $1/devserver.json from the environment and the pid records.
write_state_file() {
  DIR="$1" node -e '
const fs = require("fs");
const e = process.env;
const pids = {};
for (const file of fs.readdirSync(e.DIR + "/pids")) {
  if (file.endsWith(".pid")) pids[file.slice(0, -4)] = Number(fs.readFileSync(e.DIR + "/pids/" + file, "utf8").split(" ")[0]);
}
const info = {
  host: "127.0.0.1",
  gatePort: Number(e.DEVSERVER_GATE_PORT),
  connectorPort: Number(e.DEVSERVER_CONNECTOR_PORT),
  controlPort: Number(e.DEVSERVER_CONTROL_PORT),
  storagePort: Number(e.DEVSERVER_STORAGE_PORT),
  faultsPort: Number(e.DEVSERVER_FAULTS_PORT),
  storageDir: e.DIR + "/storage",
  i18nPort: Number(e.DEVSERVER_I18N_PORT),
  i18nDir: e.DIR + "/i18n",
  caFile: e.DIR + "/cert.pem",
  pids,
};
const temp = e.DIR + "/devserver.json.tmp";
fs.writeFileSync(temp, JSON.stringify(info, null, 2) + "\n");
fs.renameSync(temp, e.DIR + "/devserver.json");
'
}
