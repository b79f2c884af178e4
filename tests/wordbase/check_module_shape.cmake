# Checks a built word module (LEXOMAT1 or LEXOMAT2, BLOCK 1 or 2): the only
# library it may need is the C library, and its dynamic symbol table defines
# exactly the module table and the four procedures of its block.
foreach(var MODULE BLOCK READELF NM)
  if(NOT ${var})
    message(FATAL_ERROR "check_module_shape: ${var} is not set")
  endif()
endforeach()
if(NOT EXISTS "${MODULE}")
  message(FATAL_ERROR "module not built: ${MODULE}")
endif()

execute_process(COMMAND ${READELF} -d ${MODULE}
  OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf -d failed on ${MODULE}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed_lines "${dynamic}")
foreach(line IN LISTS needed_lines)
  string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" library "${line}")
  if(NOT library STREQUAL "libc.so.6")
    message(FATAL_ERROR "${MODULE} needs ${library}; only libc.so.6 is allowed")
  endif()
endforeach()

execute_process(COMMAND ${NM} -D --defined-only ${MODULE}
  OUTPUT_VARIABLE symbols_text RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm -D failed on ${MODULE}")
endif()
string(REGEX MATCHALL "[^\n]+" symbol_lines "${symbols_text}")
set(symbols)
foreach(line IN LISTS symbol_lines)
  string(REGEX REPLACE "^.* " "" name "${line}")
  list(APPEND symbols "${name}")
endforeach()
list(SORT symbols)
set(expected get_test${BLOCK} lexomire_module_info lookup_word${BLOCK} lookup_word${BLOCK}w
  set_answers${BLOCK})
if(NOT symbols STREQUAL expected)
  message(FATAL_ERROR "${MODULE} exports [${symbols}]; expected [${expected}]")
endif()
message(STATUS "${MODULE}: needs [${needed_lines}], exports [${symbols}]")
