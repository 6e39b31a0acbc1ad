#!/usr/bin/env bash
# Runs a command on an X server of its own with a window manager, as a user's desktop has them:
# Xvfb on a free display number with a screen of the given size, openbox framing its windows, and
# a task bar's room kept free at the bottom of the screen. Both are stopped when the command ends,
# whose exit status this script returns. When the server or the window manager cannot start, the
# command does not run and the script fails.
#
#   run-on-x.sh WIDTHxHEIGHT COMMAND [ARGUMENTS...]
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 WIDTHxHEIGHT COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
screen="$1"
shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

work="$(mktemp -d "${TMPDIR:-/tmp}/x-session.XXXXXX")" || exit 1
server_pid=""
manager_pid=""
stop() {
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null && wait "$manager_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
fail() {
  echo "run-on-x.sh: $1" >&2
  [ -s "$work/server.log" ] && tail -n 5 "$work/server.log" | sed "s/^/  Xvfb: /" >&2
  [ -s "$work/manager.log" ] && tail -n 5 "$work/manager.log" | sed "s/^/  openbox: /" >&2
  exit 1
}

for program in Xvfb openbox xauth xprop; do
  command -v "$program" >/dev/null || fail "$program is not installed (scripts/setup.sh installs it)"
done

# Only this user's clients may connect: the server reads the cookie from its own file, the
# clients from theirs once the display number is known.
cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
xauth -q -f "$work/server.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null || fail "cannot write the server's cookie"

# The server picks a free display number itself and writes it to the pipe, so that side-by-side
# runs do not meet; where another server takes the same number at the same moment, the start is
# tried again.
start_desktop() {
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -auth "$work/server.auth" -nolisten tcp -screen 0 "${screen}x24" -dpi 96 \
    3>"$work/display" >"$work/server.log" 2>&1 &
  server_pid=$!
  local number=""
  if ! read -r -t 20 number <"$work/display" || [ -z "$number" ]; then
    return 1
  fi
  # A server that lost its number to another one at the last moment has gone.
  sleep 0.1
  kill -0 "$server_pid" 2>/dev/null || return 1
  export DISPLAY=":$number"
  export XAUTHORITY="$work/client.auth"
  rm -f "$XAUTHORITY"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null || return 1
  openbox --sm-disable --config-file "$here/rc.xml" >"$work/manager.log" 2>&1 &
  manager_pid=$!
  # The window manager is running once it has set its check window and the work area on the root.
  for _ in $(seq 1 200); do
    if xprop -root _NET_SUPPORTING_WM_CHECK _NET_WORKAREA 2>/dev/null | grep -q '_NET_WORKAREA(CARDINAL) = '; then
      return 0
    fi
    kill -0 "$manager_pid" 2>/dev/null || return 1
    kill -0 "$server_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

started=""
for attempt in 1 2 3 4 5; do
  if start_desktop; then
    started=yes
    break
  fi
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null && wait "$manager_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  manager_pid=""
  server_pid=""
  sleep "0.$attempt"
done
[ -n "$started" ] || fail "the X server or the window manager did not start"

"$@"
