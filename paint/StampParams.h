#pragma once
// What a stamp or a line walk reads from the canvas besides the pixels themselves: the brush settings
// and the lock mask, taken in one place (Pinxel::CurrentStamp) so that every operation sees the same.
#include "paint/BrushSettings.h"
#include "paint/PaintTypes.h"

namespace Pinxel {

struct StampParams : BrushSettings {
  LockView lock;
};

}  // namespace Pinxel
