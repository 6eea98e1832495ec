#pragma once
// The round icon button of the interface: a plate with a coloured ring and a pictogram drawn in a
// 100 x 100 box.
#include <functional>

#include "content/art/Draw.h"

namespace art {

void IconButton(Pen& p, int w, RGB ring, const std::function<void(Pen&)>& glyph);

}  // namespace art
