#pragma once
// One finished stroke as undo keeps it: the brush settings it was painted with, its samples, and what
// the live stroke did with them, so that a replay paints the very same pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "paint/BrushSettings.h"
#include "paint/PaintTypes.h"

namespace Pinxel {

class Pinxel;

// The kind of stroke a step holds, decided by drawMode when the step opens (32-bit values 0, 1, 2).
enum class StepKind : std::int32_t { BitmapBrush = 0, RoundOrPattern = 1, FloodFill = 2 };

// The step kind a stroke in this draw mode records; unknown modes count as bitmap strokes.
StepKind StepKindOf(DrawMode mode);

// One thing the live stroke did to the canvas, in order: a lock fill at the stroke's start, the
// operation of drawMode at a sample, or the line that joined two samples.
struct StrokeAction {
  enum class Kind : std::uint8_t { Lock, Stamp, Join };
  Kind kind = Kind::Stamp;
  engine::Vector2 from;  // Join only: the previous sample
  engine::Vector2 at;    // the sample (pixel units, unrounded)
};

struct UStep {
  StepKind type = StepKind::BitmapBrush;
  // The canvas's settings when the stroke began; paintColor is kept as its bytes, which is what the
  // float colour of the record rounds back to.
  BrushSettings brush;
  // The lock mask and the mask layer the stroke began with; strokes that began with the same bytes
  // share one copy. None: the step was built without a canvas and replays with the canvas's own.
  std::shared_ptr<const std::vector<std::uint8_t>> lockMask;
  std::shared_ptr<const std::vector<std::uint8_t>> maskLayer;
  std::vector<engine::Vector2> drawCoordinates;  // pixel units, in order

  // Filled by the stroke loop. A step built elsewhere has none and replays drawMode at every sample.
  std::vector<StrokeAction> actions;
  bool actionsRecorded = false;

  // Copies the canvas's brush settings, lock mask and mask layer into the step.
  void SetStepPropertiesFromEngine(const Pinxel& canvas);
  // Copies the step's settings back into the canvas; brush and pattern bytes are not re-read, and the
  // lock mask and the mask layer are the replay's to put back.
  void SetPropertiesFromStep(Pinxel& canvas) const;
  // Whether drawing the step may replace the canvas's lock mask (lock fills, threshold and mask-only
  // flood fills).
  bool MayReplaceLockMask() const;
};

}  // namespace Pinxel
