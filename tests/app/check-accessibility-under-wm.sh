#!/usr/bin/env bash
# The header's page buttons pressed by assistive technology: the program runs in a
# virtual display managed by openbox, with the AT-SPI accessibility bus of a D-Bus
# session, and tests/app/press-page-buttons.py presses each page button through its
# "Toggle" action, as a screen reader does, checking that the page comes to the front.
#
#   tests/app/check-accessibility-under-wm.sh [build-dir]      (default: build)
#
# Needs xvfb-run, openbox, xdotool, dbus-run-session, at-spi2-core, python3-gi and
# gir1.2-atspi-2.0. Exits 0 when every check holds, 1 on a failed check, 77 when a tool
# is missing.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../../build}" && pwd)"
python=/usr/bin/python3

if [ -z "${QM_AT_CHECK_INNER:-}" ]; then
  for tool in xvfb-run openbox xdotool wmctrl dbus-run-session; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing (apt-get install xvfb xauth openbox xdotool wmctrl dbus at-spi2-core python3-gi gir1.2-atspi-2.0)"
      exit 77
    fi
  done
  if ! "$python" -c "import gi; gi.require_version('Atspi', '2.0')" 2>/dev/null; then
    echo "SKIP: AT-SPI for Python is missing (apt-get install at-spi2-core python3-gi gir1.2-atspi-2.0)"
    exit 77
  fi
  [ -x "$build/bin/quilmedo" ] || { echo "no $build/bin/quilmedo: build the program first"; exit 1; }
  export QM_AT_CHECK_INNER=1
  for attempt in 1 2 3; do
    status=0
    dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" 2>&1 | grep -v -e '^dbus-daemon' -e '^SpiRegistry' || status=${PIPESTATUS[0]}
    [ "$status" = 75 ] || exit "$status"
    echo "the virtual display did not come up (attempt $attempt)"
    sleep 1
  done
  exit 1
fi

export QT_QPA_PLATFORM=xcb
# Qt talks to the accessibility bus only when asked to, or when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QM_EXIT_AFTER_SHOW
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done
wmctrl -m 2>/dev/null | grep -q '^Name: Openbox' || { cat "$work/openbox.log"; exit 75; }

mkdir -p "$work/app"
cp "$build/bin/quilmedo" "$build/bin/qm_htmlview.so" "$build/bin/qmedo.db" "$build/bin/data.db" "$work/app/"
printf '[qmedo]\n' >"$work/app/config.ini"
"$work/app/quilmedo" >"$work/quilmedo.log" 2>&1 &
pid=$!
pids+=($pid)
# Windows come and go while the program starts (the splash), which can make one search
# fail with an X error: search again until the main window is there or time runs out.
window=""
for _ in $(seq 300); do
  window="$(xdotool search --onlyvisible --name '^Quilmedo V4.5$' 2>/dev/null | head -1)" || true
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "FAIL: the main window did not open"
  cat "$work/quilmedo.log"
  exit 1
fi

status=0
timeout 120 "$python" "$here/press-page-buttons.py" Quilmedo || status=$?
if [ "$status" != 0 ]; then
  echo "page buttons pressed through AT-SPI: failed"
  exit 1
fi
echo "page buttons pressed through AT-SPI: every page came to the front"
