#!/bin/sh
# The launcher's set-up of a user's application directory, with a stand-in program that
# prints what it was given:
#   test-launcher.sh packaging/quilmedo.in
# First start, an upgrade with a newer dictionary (the old one and its journal kept), an
# upgrade whose dictionary is not newer, a lost file made again, XDG_DATA_HOME and HOME,
# and a directory that cannot be made (said on stderr; the program still starts and
# reports the missing files itself).
set -eu
template=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mkdir -p pkg/defaults
printf '[qmedo]\nuid=\n' >pkg/defaults/config.ini
sqlite3 pkg/defaults/data.db 'CREATE TABLE mycf (cfname TEXT);'
ship_dictionary() { # edition
    rm -f pkg/defaults/qmedo.db
    sqlite3 pkg/defaults/qmedo.db "CREATE TABLE edition (n); INSERT INTO edition VALUES ($1); PRAGMA user_version = $1;"
}
cat >pkg/quilmedo <<'STUB'
#!/bin/sh
echo "appdir=$QUILMEDO_APPDIR args=$*"
STUB
chmod +x pkg/quilmedo
install_version() { # package version
    sed "s|@QM_PACKAGE_DIR@|$work/pkg|; s|@QM_PACKAGE_VERSION@|$1|" "$template" >launcher
    chmod +x launcher
}
edition_in() { sqlite3 "$1" 'SELECT n FROM edition;'; }

user=$work/data/quilmedo
run() { env XDG_DATA_HOME="$work/data" HOME="$work/home" ./launcher "$@" 2>err; }

# First start: the defaults are copied, the program is told the directory and gets the arguments.
ship_dictionary 4
install_version 4.5-1
[ "$(run -x 'a b')" = "appdir=$user args=-x a b" ] || fail "first start: program not told $user"
for f in config.ini data.db qmedo.db; do
    cmp -s "pkg/defaults/$f" "$user/$f" || fail "first start: $f not copied"
done
[ "$(stat -c %a "$user")" = 700 ] || fail "first start: $user is not private"
[ -s err ] && fail "first start said: $(cat err)"

# The user's own data; then an upgrade with a newer dictionary.
sqlite3 "$user/data.db" "INSERT INTO mycf VALUES ('阿莫西林');"
echo 'nickname=药师' >>"$user/config.ini"
cp "$user/config.ini" config.before
echo 'half-written' >"$user/qmedo.db-journal"
ship_dictionary 5
install_version 4.5-2
run >/dev/null
[ "$(sqlite3 "$user/data.db" 'SELECT cfname FROM mycf;')" = 阿莫西林 ] || fail "upgrade: data.db overwritten"
cmp -s config.before "$user/config.ini" || fail "upgrade: config.ini overwritten"
[ "$(edition_in "$user/qmedo.db")" = 5 ] || fail "upgrade: newer dictionary not installed"
[ ! -e "$user/qmedo.db-journal" ] && [ -e "$user/qmedo.db.edition-4-journal" ] ||
    fail "upgrade: the old dictionary's journal was not moved with it"
[ "$(edition_in "$user/qmedo.db.edition-4")" = 4 ] || fail "upgrade: old dictionary not kept"

# An upgrade whose dictionary is not newer than the user's leaves it alone.
ship_dictionary 3
install_version 4.5-3
run >/dev/null
[ "$(edition_in "$user/qmedo.db")" = 5 ] || fail "older shipped dictionary replaced a newer one"
[ ! -e "$user/qmedo.db.edition-5" ] || fail "a backup was made with nothing replaced"

# A lost file is made again at the next start, and only that one.
rm "$user/config.ini"
run >/dev/null
cmp -s pkg/defaults/config.ini "$user/config.ini" || fail "lost config.ini not made again"
[ "$(sqlite3 "$user/data.db" 'SELECT count(*) FROM mycf;')" = 1 ] || fail "data.db touched when config.ini was made"

# A directory that is there but empty is filled file by file.
mkdir -p data2/quilmedo
out=$(env XDG_DATA_HOME="$work/data2" HOME="$work/home" ./launcher)
[ "$out" = "appdir=$work/data2/quilmedo args=" ] || fail "existing directory: $out"
for f in config.ini data.db qmedo.db; do
    cmp -s "pkg/defaults/$f" "data2/quilmedo/$f" || fail "existing directory: $f not copied"
done
[ "$(ls -A data2/quilmedo | wc -l)" = 4 ] || fail "existing directory: stray files: $(ls -A data2/quilmedo)"

# Without XDG_DATA_HOME (or with a relative one), the directory is under HOME.
out=$(env -u XDG_DATA_HOME HOME="$work/home" ./launcher)
[ "$out" = "appdir=$work/home/.local/share/quilmedo args=" ] || fail "HOME fallback: $out"
out=$(env XDG_DATA_HOME=relative HOME="$work/home" ./launcher)
[ "$out" = "appdir=$work/home/.local/share/quilmedo args=" ] || fail "relative XDG_DATA_HOME used: $out"
[ -e "$work/home/.local/share/quilmedo/data.db" ] || fail "HOME fallback: data.db not made"

# A directory that cannot be made: said on stderr, and the program still starts.
: >blocked
out=$(env XDG_DATA_HOME="$work/blocked" HOME="$work/home" ./launcher 2>err) || fail "launcher failed"
[ "$out" = "appdir=$work/blocked/quilmedo args=" ] || fail "program not started: $out"
grep -q "could not set up $work/blocked/quilmedo" err || fail "failure not said: $(cat err)"

[ "$failures" -eq 0 ] && echo "launcher: all checks passed"
exit "$failures"
