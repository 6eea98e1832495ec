#pragma once
// One finished stroke as undo keeps it: the brush settings it was painted with, its samples, and what
// the live stroke did with them, so that a replay paints the very same pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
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
  BrushProperties brushMode = BrushProperties::Default;
  DrawMode drawMode = DrawMode::Default;
  int brushSize = 0;
  std::shared_ptr<engine::Texture2D> brushTexture;
  std::shared_ptr<engine::Texture2D> patternTexture;
  bool useAdditiveColors = false;
  bool canDrawOnBlack = false;
  engine::Color paintColor;
  bool useLockArea = false;
  bool useCustomBrushAlpha = false;
  bool connectBrushStrokes = false;
  bool useMaskLayerOnly = false;
  bool useTreshold = false;
  bool useMaskImage = false;
  float brushAlphaStrength = 1.0f;
  std::vector<engine::Vector2> drawCoordinates;  // pixel units, in order

  // Filled by the stroke loop. A step built elsewhere has none and replays drawMode at every sample.
  std::vector<StrokeAction> actions;
  bool actionsRecorded = false;

  // Copies the canvas's brush settings into the step.
  void SetStepPropertiesFromEngine(const Pinxel& canvas);
  // Copies the step's settings back into the canvas; brush and pattern bytes are not re-read.
  void SetPropertiesFromStep(Pinxel& canvas) const;
};

}  // namespace Pinxel
