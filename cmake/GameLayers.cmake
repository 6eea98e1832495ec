# The game's folders, lowest first, and the game folders each may use directly. A folder may include
# its own headers and those of anything it reaches through this table; the engine, the paint engine
# and the SDK lie below all of them, the scene builders (content/) and the app above.
set(NOLU_GAME_LAYERS
  "services:"
  "shell:services"
  "studio:shell"
  "wardrobe:studio"
  "slots:wardrobe")

# Folders that no game folder may include.
set(NOLU_GAME_ABOVE content app)

# nolu_game_deps(<folder> <out>): the folder's direct dependencies ("" for none).
function(nolu_game_deps folder out)
  set(result "")
  foreach(entry ${NOLU_GAME_LAYERS})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    if(name STREQUAL folder)
      string(REGEX REPLACE "^[^:]*:" "" deps "${entry}")
      separate_arguments(result UNIX_COMMAND "${deps}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# nolu_game_reach(<folder> <out>): the folder itself and every game folder below it.
function(nolu_game_reach folder out)
  set(seen "${folder}")
  set(todo "${folder}")
  while(todo)
    list(POP_FRONT todo f)
    nolu_game_deps(${f} deps)
    foreach(d ${deps})
      if(NOT d IN_LIST seen)
        list(APPEND seen ${d})
        list(APPEND todo ${d})
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()
