# Writes the desktop entry ZIEL from VORLAGE for the program at
# ZELMOR_PROGRAMM, run when installing. A path with a space or another
# character the launcher would read as its own goes into Exec in double
# quotes, with \ " ` $ escaped inside them and % doubled.
set(EXEC "${ZELMOR_PROGRAMM}")
string(REPLACE "%" "%%" EXEC "${EXEC}")
if(EXEC MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
  foreach(zeichen "\\" "\"" "`" "$")
    string(REPLACE "${zeichen}" "\\${zeichen}" EXEC "${EXEC}")
  endforeach()
  set(EXEC "\"${EXEC}\"")
endif()
# The entry's own escape of the backslash, on top of the quoting's.
string(REPLACE "\\" "\\\\" EXEC "${EXEC}")
configure_file("${VORLAGE}" "${ZIEL}" @ONLY)
