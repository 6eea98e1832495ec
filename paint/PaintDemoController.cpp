/*
 * Switches the demo canvas between ready-made setups for bitmap, vector and flood fill brushes and
 * the lock mask, and forwards reset, undo and redo. The brush setups fetch the canvas through one
 * helper and change nothing when it is missing. They write straight into the canvas, so a flag
 * that one setup leaves alone carries over to the next. Start has to run before the third bitmap
 * preset, which uses the pattern texture made there.
 */
#include "paint/PaintDemoController.h"

#include "engine/core/Log.h"
#include "paint/PaintUndoManager.h"
#include "paint/Pinxel.h"

namespace Pinxel {

using engine::Log;

Pinxel* PaintDemoController::Canvas() {
  Pinxel* canvas = paintEngine.get();
  if (!canvas) Log::Warning("PNX: PaintDemoController has no canvas");
  return canvas;
}

void PaintDemoController::Start() {
  if (Pinxel* canvas = Canvas()) patternExample2 = canvas->ConvertSpriteToTexture2D(patternSprite2);
  DoReset();
}

void PaintDemoController::DoReset() {
  // The undo steps go before the surface is set up again, since they belong to the earlier
  // painting; without a manager the surface is still set up.
  if (PaintUndoManager* manager = undoManager.get()) {
    manager->ClearSteps();
  } else {
    Log::Warning("PNX: PaintDemoController has no undo manager");
  }
  SetUpQuadPaint();
}

void PaintDemoController::SetUpQuadPaint() {
  Pinxel* canvas = Canvas();
  if (!canvas) return;
  canvas->SetDrawingTexture(paintSurface);
  canvas->useLockArea = false;
  canvas->useMaskLayerOnly = false;
  canvas->useThreshold = false;
  canvas->drawEnabled = true;
}

void PaintDemoController::BitmapPreset(BrushProperties type, const std::shared_ptr<engine::Texture2D>& pattern) {
  Pinxel* canvas = Canvas();
  if (!canvas) return;
  canvas->drawMode = DrawMode::CustomBrush;
  canvas->SetBitmapBrush(brushExample1, type, engine::Color(0, 0, 1, 1), pattern, {.canDrawOnBlack = true});
  canvas->drawEnabled = true;
}

void PaintDemoController::SetUpBitmapBrushType1() { BitmapPreset(BrushProperties::Default, nullptr); }

void PaintDemoController::SetUpBitmapBrushType2() {
  Pinxel* canvas = Canvas();
  if (!canvas) return;
  BitmapPreset(BrushProperties::Pattern, canvas->ConvertSpriteToTexture2D(patternSprite));
}

void PaintDemoController::SetUpBitmapBrushType3() { BitmapPreset(BrushProperties::Pattern, patternExample2); }

void PaintDemoController::SetUpVectorBrushType() {
  Pinxel* canvas = Canvas();
  if (!canvas) return;
  canvas->drawMode = DrawMode::Default;
  // Empty options leave every switch off, so black pixels stay protected, unlike with the bitmap
  // presets.
  canvas->SetVectorBrush(VectorBrush::Circle, 32, engine::Color(1, 0, 0, 1), nullptr, {});
  canvas->drawEnabled = true;
}

void PaintDemoController::SetUpVectorBrushType2() {
  Pinxel* canvas = Canvas();
  if (!canvas) return;
  canvas->drawMode = DrawMode::Pattern;
  canvas->SetVectorBrush(VectorBrush::Circle, 32, engine::Color(0.5f, 0.5f, 0.5f, 1), patternExample1, {});
  canvas->drawEnabled = true;
}

void PaintDemoController::SetUppFlooodFillBrush() {
  Pinxel* canvas = Canvas();
  if (!canvas) return;
  canvas->SetFloodFIllBrush(engine::Color(0, 1, 0, 1), {.usesLockMasks = true});
  // Assigned after the brush call, so these values hold whatever that call sets, and they clear
  // flags left on by ToogleLockMask.
  canvas->useLockArea = false;
  canvas->useMaskLayerOnly = false;
  canvas->useThreshold = false;
  canvas->drawEnabled = true;
}

void PaintDemoController::ToogleLockMask() {
  Pinxel* canvas = Canvas();
  if (!canvas) return;
  lockMode = !lockMode;
  // The mask is handed over only when switching on; switching off just clears the three flags.
  if (lockMode) canvas->SetDrawingMask(maskTexture);
  canvas->useLockArea = lockMode;
  canvas->useMaskLayerOnly = lockMode;
  canvas->useThreshold = lockMode;
}

void PaintDemoController::DoUndo() {
  if (PaintUndoManager* manager = undoManager.get()) manager->UndoLastStep();
}

void PaintDemoController::DoRedo() {
  if (PaintUndoManager* manager = undoManager.get()) manager->RedoLastStep();
}

}  // namespace Pinxel
