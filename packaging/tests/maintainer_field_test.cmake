# cmake -P maintainer_field_test.cmake: which OHMIQ_PACKAGE_MAINTAINER values may reach the
# package's control file. Each row: the value, then whether it is accepted.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../maintainer_field.cmake)

string(ASCII 10 newline)
string(ASCII 13 return)
string(ASCII 9 tab)
string(ASCII 127 delete)
string(ASCII 59 semicolon)
set(cases
  "Brivana <info@brivana.example>|TRUE"
  "José Núñez <jose.nunez+paquetes@correo.example>|TRUE"
  "O'Brien Jr. (taller) <ob@taller.example>|TRUE"
  "info@brivana.example|FALSE"
  "<info@brivana.example>|FALSE"
  "Brivana info@brivana.example|FALSE"
  "Brivana <info@brivana.example> Otro <otro@brivana.example>|FALSE"
  "Brivana, Otro <info@brivana.example>|FALSE"
  "Bri\"vana <info@brivana.example>|FALSE"
  "Bri\\vana <info@brivana.example>|FALSE"
  "Brivana <info@brivana.example>${newline}Depends: algo|FALSE"
  "Brivana${newline}Depends: algo <info@brivana.example>|FALSE"
  "Brivana${return} <info@brivana.example>|FALSE"
  "Bri${tab}vana <info@brivana.example>|FALSE"
  "Bri${delete}vana <info@brivana.example>|FALSE"
  "Brivana <info@brivana.example >|FALSE"
  "Brivana <info@bri vana.example>|FALSE"
  "|FALSE")
set(failures 0)
function(check value expected)
  ohmiq_maintainer_field_ok("${value}" got)
  if(NOT got STREQUAL "${expected}")
    message("FAIL: [${value}] gave ${got}, expected ${expected}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()
foreach(case IN LISTS cases)
  string(FIND "${case}" "|" bar REVERSE)
  string(SUBSTRING "${case}" 0 ${bar} value)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 expected)
  check("${value}" ${expected})
endforeach()
# A semicolon would split a list element, so that case stands on its own.
check("Brivana${semicolon}Otro <info@brivana.example>" FALSE)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} maintainer case(s) failed")
endif()
message("maintainer field: all cases passed")
