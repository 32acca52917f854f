# Runs one fuzzer for a while on a copy of its seed corpus, in a folder of its own under
# the build directory, where the fuzzer writes what it finds (crash-*, leak-*, timeout-*,
# oom-*). QM_FUZZ_SECONDS in the environment sets the time (60 by default).
#   cmake -DFUZZER=... -DCORPUS=... -DWORK=... [-DDICT=...] [-DLSAN_SUPP=...] -P run-fuzzer.cmake
set(seconds 60)
if(DEFINED ENV{QM_FUZZ_SECONDS})
  set(seconds $ENV{QM_FUZZ_SECONDS})
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${CORPUS}/ DESTINATION ${WORK}/corpus)
set(args -max_total_time=${seconds} -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1)
if(DICT)
  list(APPEND args -dict=${DICT})
endif()
set(ENV{QT_QPA_PLATFORM} offscreen)
if(LSAN_SUPP)
  set(ENV{LSAN_OPTIONS} suppressions=${LSAN_SUPP})
endif()
execute_process(COMMAND ${FUZZER} ${args} ${WORK}/corpus WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a fault (exit ${result}); the input that shows it is in ${WORK}")
endif()
