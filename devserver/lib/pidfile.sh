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
