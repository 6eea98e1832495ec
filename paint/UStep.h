#pragma once
// One finished stroke as undo keeps it: the brush settings it was painted with and its samples.
#include <memory>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "paint/PaintTypes.h"

namespace Pinxel {

class Pinxel;

struct UStep {
  int type = 0;  // 0 bitmap brush stroke, 1 round or pattern stroke, 2 flood fill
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

  // Copies the canvas's brush settings into the step.
  void SetStepPropertiesFromEngine(const Pinxel& canvas);
  // Copies the step's settings back into the canvas; brush and pattern bytes are not re-read.
  void SetPropertiesFromStep(Pinxel& canvas) const;
};

}  // namespace Pinxel
