# cmake -DBUILD=<build dir> -DSTAGE=<dir> -P stage.cmake
# Lays out the program's part of the package under <dir>, quietly unless it fails.
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${STAGE}" --component runtime
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "laying out ${STAGE} failed:\n${out}")
endif()
