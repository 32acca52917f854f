#!/bin/sh
# Builds the libFuzzer target for the RTF reader with clang (ASan + UBSan):
#   fuzz/build.sh [build-dir]          -> <build-dir>/rtf_reader_fuzzer (default /tmp/qm-fuzz)
# Run it for ten minutes on the seed corpus (a copy, so new inputs do not land in the repo):
#   mkdir -p /tmp/qm-fuzz/corpus && cp fuzz/corpus/* /tmp/qm-fuzz/corpus/
#   LSAN_OPTIONS=suppressions=fuzz/lsan.supp QT_QPA_PLATFORM=offscreen \
#     /tmp/qm-fuzz/rtf_reader_fuzzer -max_total_time=600 -timeout=10 -rss_limit_mb=2048 \
#       -max_len=65536 -dict=fuzz/rtf.dict /tmp/qm-fuzz/corpus
# lsan.supp hides fontconfig's process-wide caches, which it never frees. A finding is
# written as crash-*/leak-*/timeout-*/oom-* in the current directory; replay it with
#   /tmp/qm-fuzz/rtf_reader_fuzzer crash-<hash>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:-/tmp/qm-fuzz}
mkdir -p "$out"
CXX=${CXX:-clang++-14}
# shellcheck disable=SC2046
$CXX -std=c++20 -O1 -g -fPIC -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr \
  -DQT_NO_CAST_FROM_BYTEARRAY -DQT_NO_URL_CAST_FROM_STRING -DQT_USE_QSTRINGBUILDER \
  -I"$root/src" \
  $(pkg-config --cflags Qt6Gui Qt6Core) \
  "$here/rtf_reader_fuzzer.cpp" "$root"/src/richtext/*.cpp \
  "$root/src/core/TextCodec.cpp" "$root/src/core/Utf8.cpp" \
  $(pkg-config --libs Qt6Gui Qt6Core) \
  -o "$out/rtf_reader_fuzzer"
echo "$out/rtf_reader_fuzzer"
