#pragma once
// The live object tree as JSON, for the script's "dump" command.
#include <string>

namespace app {

// {"scene": NAME, "frameTimes": {SCENE: {"frames", "p50Ms", "p95Ms"}}, "objects": [{"name", "path", "active", "activeSelf", "layer", "tag",
//   "components": [...], "image"?, "text"?, "screenRect"?: [x, y, w, h], "children": [...]}]}
std::string DumpObjects();

}  // namespace app
