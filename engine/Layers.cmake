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

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/LayerTable.cmake")

# nolu_engine_deps(<module> <out>): the direct dependencies of a module ("" for none).
function(nolu_engine_deps module out)
  nolu_table_deps(NOLU_ENGINE_MODULES ${module} result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# nolu_engine_reach(<module> <out>): the module itself and everything below it.
function(nolu_engine_reach module out)
  nolu_table_reach(NOLU_ENGINE_MODULES ${module} result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()
