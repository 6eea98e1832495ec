# A layer table is a list of "name:dep dep ..." entries: each layer and the layers it may use
# directly. The engine's modules and the game's folders each keep one.

# nolu_table_names(<table variable> <out>): the table's layers, in its order.
function(nolu_table_names table out)
  set(names "")
  foreach(entry ${${table}})
    string(REGEX REPLACE ":.*" "" name "${entry}")
    list(APPEND names ${name})
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# nolu_table_deps(<table variable> <name> <out>): the direct dependencies of a layer ("" for none).
function(nolu_table_deps table layer out)
  set(result "")
  foreach(entry ${${table}})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    if(name STREQUAL layer)
      string(REGEX REPLACE "^[^:]*:" "" deps "${entry}")
      separate_arguments(result UNIX_COMMAND "${deps}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# nolu_table_reach(<table variable> <name> <out>): the layer itself and everything below it.
function(nolu_table_reach table layer out)
  set(seen "${layer}")
  set(todo "${layer}")
  while(todo)
    list(POP_FRONT todo l)
    nolu_table_deps(${table} ${l} deps)
    foreach(d ${deps})
      if(NOT d IN_LIST seen)
        list(APPEND seen ${d})
        list(APPEND todo ${d})
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()
