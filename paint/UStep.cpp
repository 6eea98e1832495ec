/*
 * Captures canvas state into an undo step, writes the brush settings back for a replay, and tells
 * whether that replay could change the lock mask.
 */
#include "paint/UStep.h"

#include "paint/Pinxel.h"

namespace Pinxel {

StepKind StepKindOf(DrawMode mode) {
  switch (mode) {
    case DrawMode::CustomBrush: return StepKind::BitmapBrush;
    case DrawMode::Default:
    case DrawMode::Pattern: return StepKind::RoundOrPattern;
    case DrawMode::FloodFill: return StepKind::FloodFill;
  }
  // Reached only by a mode value with no case above.
  return StepKind::BitmapBrush;
}

void UStep::SetStepPropertiesFromEngine(const Pinxel& canvas) {
  brush = canvas.brushSettings();
  lockMask = canvas.SharedLockMask();
  maskLayer = canvas.SharedMaskLayer();
}

void UStep::SetPropertiesFromStep(Pinxel& canvas) const { canvas.brushSettings() = brush; }

bool UStep::MayReplaceLockMask() const {
  // Decided by mode alone, so a flood fill with no recorded actions still answers true.
  if (brush.drawMode == DrawMode::FloodFill) return true;
  for (const StrokeAction& action : actions)
    if (action.kind == StrokeAction::Kind::Lock) return true;
  return false;
}

}  // namespace Pinxel
