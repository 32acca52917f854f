#!/usr/bin/env bash
# Checks, under a real window manager, that window captions are exactly the program's texts
# (no application name added by Qt): the start-up password prompt "操作提示", the main window
# "Quilmedo V4.5" and the settings window "软件设置". Needs a build (scripts/build quilmedo),
# xvfb, openbox and xdotool (apt-get install openbox xdotool); with imagemagick it leaves a
# screenshot in build/test-artifacts/.
#   tests/app/check-captions.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
if [ -z "${DISPLAY:-}" ] || [ -z "${QM_CAPTIONS_INSIDE:-}" ]; then
  exec env QM_CAPTIONS_INSIDE=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

app=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$app"' EXIT
cp build/bin/quilmedo build/bin/qm_htmlview.so build/bin/qmedo.db build/bin/data.db "$app/"
# The password "a", scrambled with the default key.
printf '[qmedo]\r\nuid=3B\r\n' >"$app/config.ini"
mkdir -p build/test-artifacts

openbox >/dev/null 2>&1 &
sleep 1
(cd "$app" && QT_QPA_PLATFORM=xcb ./quilmedo >"$app/log" 2>&1) &

failures=0
# Waits for a visible window whose caption is exactly $1 and prints its id.
window() {
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
      if [ "$(xdotool getwindowname "$id")" = "$1" ]; then echo "$id"; return 0; fi
    done
    sleep 0.2
  done
  return 1
}
expect() {
  if id=$(window "$1"); then
    echo "ok: a window captioned \"$1\""
  else
    echo "FAILED: no window captioned exactly \"$1\"; visible:"
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "  \"$(xdotool getwindowname "$w")\""; done
    failures=$((failures + 1))
    return 1
  fi
}

if expect "操作提示"; then
  xdotool windowactivate --sync "$id"
  xdotool type --delay 50 a
  xdotool key Return
fi
if expect "Quilmedo V4.5"; then
  main=$id
  eval "$(xdotool getwindowgeometry --shell "$main")"
  # The header's 软件设置 button: x 501..581, y 15..70 of the client area.
  xdotool mousemove --sync $((X + 541)) $((Y + 42)) click 1
  if expect "软件设置" && command -v import >/dev/null; then
    import -window root "$root/build/test-artifacts/captions-settings.png"
  fi
fi
for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
  case "$(xdotool getwindowname "$w")" in
    *"— Quilmedo"* | *"- Quilmedo"*) echo "FAILED: caption with the application name: $(xdotool getwindowname "$w")"
      failures=$((failures + 1)) ;;
  esac
done
[ "$failures" -eq 0 ] && echo "captions: all exact" || exit 1
