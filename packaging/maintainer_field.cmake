# ohmiq_maintainer_field_ok(VALUE RESULT): sets RESULT to TRUE when VALUE can stand as the
# Maintainer field of a Debian package, "Name <address>", and to FALSE otherwise.
#
# The name may have any letters (UTF-8 too) but no angle brackets, commas, quotes or backslashes,
# which would make the field read as another address or a list, nor semicolons, which CMake
# would split it at. Control characters, a line break above all, would end the field and start
# control lines of their own.
function(ohmiq_maintainer_field_ok value result)
  set(ok TRUE)
  if(NOT value MATCHES "^[^<>,;\"\\]+ <[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+>$")
    set(ok FALSE)
  endif()
  foreach(code RANGE 1 31)
    string(ASCII ${code} control)
    string(FIND "${value}" "${control}" at)
    if(NOT at EQUAL -1)
      set(ok FALSE)
    endif()
  endforeach()
  string(ASCII 127 delete)
  string(FIND "${value}" "${delete}" at)
  if(NOT at EQUAL -1)
    set(ok FALSE)
  endif()
  set(${result} ${ok} PARENT_SCOPE)
endfunction()
