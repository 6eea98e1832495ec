/*
 * Runs the area fills that start from one pixel. The named methods differ only in the FillKind
 * they pass to RunFillKind, which marks the canvas as changed, runs the fill over the canvas and
 * mask buffers, and warns when a needed mask is missing. CreateAreaLockMask instead picks its kind
 * from the current switches.
 */
#include <string>

#include "engine/core/Log.h"
#include "paint/ColorBytes.h"
#include "paint/Pinxel.h"

namespace Pinxel {

using engine::Log;

bool Pinxel::SetFloodFIllBrush(engine::Color floodColor, FillOptions options) {
  drawMode = DrawMode::FloodFill;
  paintColor = ToPaintColor(floodColor);
  // useThreshold and useMaskLayerOnly keep their earlier values, and ApplyDrawMode chooses the
  // flood fill from those two.
  useLockArea = options.usesLockMasks;
  return true;
}

void Pinxel::RunFillKind(FillKind kind, int x, int y) {
  Log::Info(FillLogName(kind));
  // A fill may reach any pixel; its area is not worth tracking for one upload.
  if (FillPaints(kind)) NoteChangedEverywhere();
  const FillResult result = RunFill(kind, canvasView(), maskPixels, lockMaskPixels, brushSettings(), x, y, walk_);
  if (result.outcome == FillOutcome::MissingMask) {
    Log::Warning("PNX: " + std::string(FillLogName(kind)) + " needs a mask layer of the canvas's size; nothing changed");
  }
}

void Pinxel::FloodFill(int x, int y) { RunFillKind(FillKind::FloodFill, x, y); }
void Pinxel::FloodFillWithTreshold(int x, int y) { RunFillKind(FillKind::FloodFillWithTreshold, x, y); }
void Pinxel::FloodFillMaskOnly(int x, int y) { RunFillKind(FillKind::FloodFillMaskOnly, x, y); }
void Pinxel::FloodFillMaskOnlyWithThreshold(int x, int y) { RunFillKind(FillKind::FloodFillMaskOnlyWithThreshold, x, y); }
void Pinxel::LockAreaFill(int x, int y) { RunFillKind(FillKind::LockAreaFill, x, y); }
void Pinxel::LockAreaFillMaskOnly(int x, int y) { RunFillKind(FillKind::LockAreaFillMaskOnly, x, y); }
void Pinxel::LockMaskFillWithThreshold(int x, int y) { RunFillKind(FillKind::LockMaskFillWithThreshold, x, y); }
void Pinxel::LockAreaFillWithThresholdMaskOnly(int x, int y) {
  RunFillKind(FillKind::LockAreaFillWithThresholdMaskOnly, x, y);
}

void Pinxel::CreateAreaLockMask(int x, int y) { RunFillKind(ChooseLockFill(useThreshold, useMaskLayerOnly), x, y); }

bool Pinxel::CompareThreshold(std::uint8_t a, std::uint8_t b) const {
  // The leading :: reaches the namespace's three-argument function. Inside the class, plain Pinxel
  // names the class, so the lookup would find this two-argument member instead.
  return ::Pinxel::CompareThreshold(a, b, paintThreshold);
}

}  // namespace Pinxel
