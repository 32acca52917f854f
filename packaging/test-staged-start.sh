#!/bin/sh
# The program started through the launcher of the package's tree in build/stage, for a
# new user: it must find its files in the user's directory (the package's directory has
# none beside the executable) and show its main window.
#   test-staged-start.sh build/stage
set -eu
stage=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
out=$(env XDG_DATA_HOME="$home" QT_QPA_PLATFORM=offscreen QM_EXIT_AFTER_SHOW=1 \
    timeout 60 "$stage/usr/bin/quilmedo" 2>"$home/err") || {
    echo "FAIL: the program did not end cleanly: $(cat "$home/err")" >&2
    exit 1
}
case $out in
*shown-at*) ;;
*) echo "FAIL: no main window; the program printed: $out" >&2; exit 1 ;;
esac
for f in config.ini data.db qmedo.db; do
    [ -s "$home/quilmedo/$f" ] || { echo "FAIL: $f not in the user's directory" >&2; exit 1; }
    [ ! -e "$stage/opt/quilmedo/$f" ] || { echo "FAIL: $f beside the package's executable" >&2; exit 1; }
done
echo "the program started through the launcher and showed its main window"
