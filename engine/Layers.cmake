# The engine's layers: each module and the modules it may use directly. A module may include its
# own headers and those of anything it reaches through this table, nothing above.
set(NOLU_ENGINE_MODULES
  "math:"
  "core:math"
  "storage:core"
  "input:core"
  "assets:core storage"
  "geometry:math"
  "physics:core geometry"
  "render:core geometry assets storage"
  "ui:render input"
  "audio:core assets"
  "tween:ui"
  "anim:ui"
  "app:anim audio physics tween ui")

# nolu_engine_deps(<module> <out>): the direct dependencies of a module ("" for none).
function(nolu_engine_deps module out)
  set(result "")
  foreach(entry ${NOLU_ENGINE_MODULES})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    if(name STREQUAL module)
      string(REGEX REPLACE "^[^:]*:" "" deps "${entry}")
      separate_arguments(result UNIX_COMMAND "${deps}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# nolu_engine_reach(<module> <out>): the module itself and everything below it.
function(nolu_engine_reach module out)
  set(seen "${module}")
  set(todo "${module}")
  while(todo)
    list(POP_FRONT todo m)
    nolu_engine_deps(${m} deps)
    foreach(d ${deps})
      if(NOT d IN_LIST seen)
        list(APPEND seen ${d})
        list(APPEND todo ${d})
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()
