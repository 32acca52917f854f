#!/bin/sh
# Builds the libFuzzer targets with clang (ASan + UBSan):
#   fuzz/build.sh [build-dir]   -> <build-dir>/rtf_reader_fuzzer, <build-dir>/note_reader_fuzzer
#                                  (default /tmp/qm-fuzz)
# The RTF reader, for ten minutes on its seed corpus (a copy, so new inputs do not land in
# the repo):
#   mkdir -p /tmp/qm-fuzz/corpus && cp fuzz/corpus/* /tmp/qm-fuzz/corpus/
#   LSAN_OPTIONS=suppressions=fuzz/lsan.supp QT_QPA_PLATFORM=offscreen \
#     /tmp/qm-fuzz/rtf_reader_fuzzer -max_total_time=600 -timeout=10 -rss_limit_mb=2048 \
#       -max_len=65536 -dict=fuzz/rtf.dict /tmp/qm-fuzz/corpus
# The stored note reader, the same way on notes written by the note writer:
#   mkdir -p /tmp/qm-fuzz/note-corpus && cp fuzz/note-corpus/* /tmp/qm-fuzz/note-corpus/
#   LSAN_OPTIONS=suppressions=fuzz/lsan.supp QT_QPA_PLATFORM=offscreen \
#     /tmp/qm-fuzz/note_reader_fuzzer -max_total_time=600 -timeout=10 -rss_limit_mb=2048 \
#       -max_len=65536 -dict=fuzz/note.dict /tmp/qm-fuzz/note-corpus
# lsan.supp hides fontconfig's process-wide caches, which it never frees. A finding is
# written as crash-*/leak-*/timeout-*/oom-* in the current directory; replay it with
#   /tmp/qm-fuzz/rtf_reader_fuzzer crash-<hash>   (or note_reader_fuzzer)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:-/tmp/qm-fuzz}
mkdir -p "$out"
CXX=${CXX:-clang++-14}
flags="-std=c++20 -O1 -g -fPIC -fno-omit-frame-pointer
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr
  -DQT_NO_CAST_FROM_BYTEARRAY -DQT_NO_URL_CAST_FROM_STRING -DQT_USE_QSTRINGBUILDER"
core="$root/src/core/TextCodec.cpp $root/src/core/Utf8.cpp"
# shellcheck disable=SC2046,SC2086
$CXX $flags -I"$root/src" $(pkg-config --cflags Qt6Gui Qt6Core) \
  "$here/rtf_reader_fuzzer.cpp" "$root"/src/richtext/*.cpp $core \
  $(pkg-config --libs Qt6Gui Qt6Core) \
  -o "$out/rtf_reader_fuzzer"
echo "$out/rtf_reader_fuzzer"
# shellcheck disable=SC2046,SC2086
$CXX $flags -I"$root/src" $(pkg-config --cflags Qt6Gui Qt6Core) \
  "$here/note_reader_fuzzer.cpp" "$root/src/notes/NoteDocumentFormat.cpp" "$root/src/notes/NotesLog.cpp" \
  "$root"/src/richtext/*.cpp $core \
  $(pkg-config --libs Qt6Gui Qt6Core) \
  -o "$out/note_reader_fuzzer"
echo "$out/note_reader_fuzzer"
