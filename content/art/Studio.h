#pragma once
// Studio pictures shared with other modules.
#include "content/art/Draw.h"

namespace art {

// Resting picture of a studio tool (TOOLS value 0..13) in a 200 x 200 design box.
void DrawToolRest(Pen& p, int tool);

}  // namespace art
