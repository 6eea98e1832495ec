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

include("${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake")

# nolu_game_deps(<folder> <out>): the folder's direct dependencies ("" for none).
function(nolu_game_deps folder out)
  nolu_table_deps(NOLU_GAME_LAYERS ${folder} result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# nolu_game_reach(<folder> <out>): the folder itself and every game folder below it.
function(nolu_game_reach folder out)
  nolu_table_reach(NOLU_GAME_LAYERS ${folder} result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()
