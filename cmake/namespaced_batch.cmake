# Writes one batch source for a unity build of test files (cmake -P):
#   cmake -DOUT=<batch.cpp> -DSOURCES=<a.cpp|b.cpp|...> -P namespaced_batch.cmake
#
# Test files keep private names of their own (kTitle, Case, u() ...), so
# each file goes into a namespace of its own. The headers the files include
# come first, at file scope: inside the namespaces the same includes are
# then no-ops (every header has #pragma once or a guard). The batch file is
# rewritten only when its content changes.
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(includes)
foreach(src ${SOURCES})
  file(STRINGS "${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    list(FIND includes "${line}" seen)
    if(seen EQUAL -1)
      list(APPEND includes "${line}")
    endif()
  endforeach()
endforeach()
set(text "// Generated from the test sources named below; do not edit.\n")
foreach(line ${includes})
  string(APPEND text "${line}\n")
endforeach()
foreach(src ${SOURCES})
  get_filename_component(stem "${src}" NAME_WE)
  string(MAKE_C_IDENTIFIER "${stem}" id)
  string(APPEND text "\nnamespace rfbook_batch_${id} {\n#include \"${src}\"\n} // namespace rfbook_batch_${id}\n")
endforeach()
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
