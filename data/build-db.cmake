# cmake -DSQLITE3=... -DOUT=file.db -DSOURCES=a.sql;b.sql -P build-db.cmake
# Builds a fresh database from SQL scripts, inside one transaction, then renames it into
# place so that an interrupted build never leaves a half-filled file.
set(tmp "${OUT}.tmp")
file(REMOVE "${tmp}")
set(script "${OUT}.script")
file(WRITE "${script}" ".bail on\nPRAGMA journal_mode=OFF;\nBEGIN;\n")
foreach(src IN LISTS SOURCES)
  file(APPEND "${script}" ".read '${src}'\n")
endforeach()
file(APPEND "${script}" "COMMIT;\nVACUUM;\n")
execute_process(COMMAND "${SQLITE3}" "${tmp}" INPUT_FILE "${script}" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${tmp}")
  message(FATAL_ERROR "building ${OUT} failed: ${err}")
endif()
file(RENAME "${tmp}" "${OUT}")
file(REMOVE "${script}")
