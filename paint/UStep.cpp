/*
 * Moves brush settings between the live canvas and an undo step, so a replay can run under the
 * settings the stroke was painted with. The two copy methods mirror each other field by field: a
 * setting added to one must be added to the other, or a replay would use whatever the canvas holds
 * at that moment.
 */
#include "paint/UStep.h"

#include "paint/ColorBytes.h"
#include "paint/Pinxel.h"

namespace Pinxel {

StepKind StepKindOf(DrawMode mode) {
  switch (mode) {
    case DrawMode::CustomBrush: return StepKind::BitmapBrush;
    case DrawMode::Default:
    case DrawMode::Pattern: return StepKind::RoundOrPattern;
    case DrawMode::FloodFill: return StepKind::FloodFill;
  }
  return StepKind::BitmapBrush;
}

// Leaves type, drawCoordinates and actions alone; whoever opens the step fills those.
void UStep::SetStepPropertiesFromEngine(const Pinxel& canvas) {
  brushMode = canvas.brushMode;
  drawMode = canvas.drawMode;
  brushSize = canvas.brushSize;
  // The step shares the texture object and keeps it alive; the pixels are not copied.
  brushTexture = canvas.customBrush;
  patternTexture = canvas.pattenTexture;
  useAdditiveColors = canvas.useAdditiveColors;
  canDrawOnBlack = canvas.canDrawOnBlack;
  paintColor = ToFloatColor(canvas.paintColor);
  useLockArea = canvas.useLockArea;
  useCustomBrushAlpha = canvas.useCustomBrushAlpha;
  connectBrushStrokes = canvas.connectBrushStokes;
  useMaskLayerOnly = canvas.useMaskLayerOnly;
  useTreshold = canvas.useThreshold;
  useMaskImage = canvas.useMaskImage;
  brushAlphaStrength = canvas.brushAlphaStrength;
}

void UStep::SetPropertiesFromStep(Pinxel& canvas) const {
  canvas.brushMode = brushMode;
  canvas.drawMode = drawMode;
  canvas.brushSize = brushSize;
  canvas.customBrush = brushTexture;
  canvas.pattenTexture = patternTexture;
  canvas.useAdditiveColors = useAdditiveColors;
  canvas.canDrawOnBlack = canDrawOnBlack;
  // The step holds a float colour, so it is converted back to the canvas's own colour type here.
  canvas.paintColor = ToPaintColor(paintColor);
  canvas.useLockArea = useLockArea;
  canvas.useCustomBrushAlpha = useCustomBrushAlpha;
  canvas.connectBrushStokes = connectBrushStrokes;
  canvas.useMaskLayerOnly = useMaskLayerOnly;
  canvas.useThreshold = useTreshold;
  canvas.useMaskImage = useMaskImage;
  canvas.brushAlphaStrength = brushAlphaStrength;
}

}  // namespace Pinxel
