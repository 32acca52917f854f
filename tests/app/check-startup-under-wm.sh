#!/usr/bin/env bash
# Start-up under a real window manager: the program is started in a virtual display run
# by openbox, and each window it opens before the main window (the password prompt, the
# missing-file messages) must be the active window and the topmost one, in front of the
# splash. A wrong password must end the program without the main window ever being
# mapped. Bare Xvfb has no window manager and cannot show such faults.
#
#   tests/app/check-startup-under-wm.sh [build-dir]      (default: build)
#
# Needs openbox, xdotool, wmctrl, xev/xprop (x11-utils) and xvfb-run; exits 0 when every
# check holds, 1 on a failed check, 77 when a tool is missing. With imagemagick's import
# it also takes screenshots: <build-dir>/test-artifacts/startup-under-wm-*.png.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"

if [ -z "${QM_WM_CHECK_INNER:-}" ]; then
  for tool in xvfb-run openbox xdotool wmctrl xev xprop; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing (apt-get install xvfb xauth openbox xdotool wmctrl x11-utils)"
      exit 77
    fi
  done
  [ -x "$build/bin/quilmedo" ] || { echo "no $build/bin/quilmedo: build the program first"; exit 1; }
  export QM_WM_CHECK_INNER=1
  # xvfb-run -a can race another virtual display starting at the same moment; the inner
  # run exits 75 when the display or the window manager did not come up, and is retried.
  for attempt in 1 2 3; do
    status=0
    xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" || status=$?
    [ "$status" = 75 ] || exit "$status"
    echo "the virtual display did not come up (attempt $attempt)"
    sleep 1
  done
  exit 1
fi

export QT_QPA_PLATFORM=xcb
unset QM_EXIT_AFTER_SHOW
artifacts="$build/test-artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d)"
failures=0
pids=()

cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# screenshot <name>: the whole screen, when imagemagick is there.
screenshot() {
  if command -v import >/dev/null; then
    import -window root "$artifacts/startup-under-wm-$1.png"
  fi
}

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done
wmctrl -m 2>/dev/null | grep -q '^Name: Openbox' || { cat "$work/openbox.log"; exit 75; }

# The password "pw" as the program stores it (each character XOR the default key, in hex).
scrambled_pw=2A64

# make_app <dir> <config lines...>: an application directory with the built program,
# its plugin and both databases, and a config.ini holding the given lines.
make_app() {
  local dir="$1"
  shift
  mkdir -p "$dir"
  cp "$build/bin/quilmedo" "$build/bin/qm_htmlview.so" "$build/bin/qmedo.db" "$build/bin/data.db" "$dir/"
  printf '[qmedo]\n' >"$dir/config.ini"
  for line in "$@"; do printf '%s\n' "$line" >>"$dir/config.ini"; done
}

# start_app <name>: starts the program of the application directory $work/<name> in the
# background, its output in $work/<name>.log; sets pid.
start_app() {
  "$work/$1/quilmedo" >"$work/$1.log" 2>&1 &
  pid=$!
  pids+=($pid)
}

# visible_windows <pid>: ids (decimal) of the process's mapped windows.
visible_windows() {
  xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
}

# wait_for_window <pid> <title> [<old-id>]: waits until the process shows a window of that
# title other than <old-id> and prints its id; prints nothing when none shows within 20 s
# or the process ends.
wait_for_window() {
  local pid="$1" title="$2" old="${3:-}"
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || return 0
    for id in $(visible_windows "$pid"); do
      if [ "$id" != "$old" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
        sleep 0.3 # let the window manager settle focus and stacking
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
}

# topmost: the client window the window manager stacks on top of all others (decimal).
topmost() {
  local last
  last="$(xprop -root _NET_CLIENT_LIST_STACKING | awk '{print $NF}')"
  [ "${last#0x}" != "$last" ] && printf '%d\n' "$last"
}

# expect_in_front <pid> <window> <what>: the window <what> is the active window and the
# topmost one, and no splash is shown.
expect_in_front() {
  local pid="$1" win="$2" what="$3" active top
  active="$(xdotool getactivewindow 2>/dev/null || echo none)"
  top="$(topmost || echo none)"
  [ "$active" = "$win" ] || fail "\"$what\" is not the active window (active: $active $(xdotool getwindowname "$active" 2>/dev/null))"
  [ "$top" = "$win" ] || fail "\"$what\" is not the topmost window (top: $top $(xdotool getwindowname "$top" 2>/dev/null))"
  for id in $(visible_windows "$pid"); do
    [ "$(xdotool getwindowname "$id")" = "QuilmedoV3.7" ] && fail "the splash is shown together with \"$what\""
  done
  return 0
}

# watch_maps <log>: records every window mapped on the screen from now on.
watch_maps() {
  stdbuf -oL xev -root -event substructure >"$1" 2>/dev/null &
  pids+=($!)
  sleep 0.3
  echo $!
}

# finish <pid> <expected status> <what>: waits for the program to end.
finish() {
  local pid="$1" expected="$2" what="$3" status=0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$what: the program did not end"
    kill "$pid"
  fi
  wait "$pid" || status=$?
  [ "$status" = "$expected" ] || fail "$what: exit status $status, expected $expected"
}

echo "== the start-up password prompt is in front; the right answer opens the main window"
make_app "$work/right" "uid=$scrambled_pw"
start_app right
prompt="$(wait_for_window "$pid" "操作提示")"
if [ -z "$prompt" ]; then
  fail "no password prompt was shown"
else
  expect_in_front "$pid" "$prompt" "操作提示"
  screenshot "password"
  xdotool type --delay 40 pw
  xdotool key Return
  main="$(wait_for_window "$pid" "Quilmedo V4.5")"
  if [ -z "$main" ]; then
    fail "the main window did not open after the right password"
  else
    expect_in_front "$pid" "$main" "Quilmedo V4.5"
    screenshot "main"
  fi
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

echo "== a wrong password ends the program without mapping the main window"
make_app "$work/wrong" "uid=$scrambled_pw"
start_app wrong
prompt="$(wait_for_window "$pid" "操作提示")"
if [ -z "$prompt" ]; then
  fail "no password prompt was shown"
else
  expect_in_front "$pid" "$prompt" "操作提示"
  watcher="$(watch_maps "$work/wrong-maps.log")"
  xdotool type --delay 40 wrong
  xdotool key Return
  finish "$pid" 1 "wrong password"
  sleep 0.3
  kill "$watcher" 2>/dev/null || true
  if grep -q '^MapNotify' "$work/wrong-maps.log"; then
    fail "a window was mapped after the wrong password:"
    grep -A2 '^MapNotify' "$work/wrong-maps.log"
  fi
fi

echo "== each missing-file message is in front in turn, and the program then ends"
make_app "$work/missing"
rm "$work/missing/config.ini" "$work/missing/data.db"
start_app missing
previous=""
for n in 1 2; do
  message="$(wait_for_window "$pid" "Quilmedo" "$previous")"
  if [ -z "$message" ]; then
    fail "missing-file message $n was not shown"
    break
  fi
  expect_in_front "$pid" "$message" "Quilmedo"
  screenshot "missing-$n"
  [ "$n" = 2 ] && watcher="$(watch_maps "$work/missing-maps.log")"
  xdotool key Return
  previous="$message"
done
finish "$pid" 1 "missing files"
sleep 0.3
kill "${watcher:-0}" 2>/dev/null || true
if [ -f "$work/missing-maps.log" ] && grep -q '^MapNotify' "$work/missing-maps.log"; then
  fail "a window was mapped after the last missing-file message"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed; screenshots in $artifacts"
  exit 1
fi
echo "start-up under openbox: all checks hold; screenshots in $artifacts"
