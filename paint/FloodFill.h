#pragma once
// Flood fills (paint an area in paintColor) and lock fills (mark an area in the lock mask).
// All eight share one walk (RegionWalk); they differ in the picture they compare, the refusal test on
// the seed colour, the test for a neighbour, and what happens to the pixels reached.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "paint/BrushSettings.h"
#include "paint/PaintTypes.h"
#include "paint/RegionWalk.h"

namespace Pinxel {

enum class FillKind {
  FloodFill,
  FloodFillWithTreshold,
  FloodFillMaskOnly,
  FloodFillMaskOnlyWithThreshold,
  LockAreaFill,
  LockAreaFillMaskOnly,
  LockMaskFillWithThreshold,
  LockAreaFillWithThresholdMaskOnly,
};

// The name a fill logs when it starts.
std::string_view FillLogName(FillKind kind);
// Compares the mask layer rather than the canvas.
bool FillReadsMask(FillKind kind);
// Paints the reached pixels with paintColor (the flood fills).
bool FillPaints(FillKind kind);
// Starts a new lock mask and leaves the reached pixels in it (all but the plain FloodFill).
bool FillMarksLock(FillKind kind);

// The flood fill the stroke loop and undo replay choose by useThreshold and useMaskLayerOnly.
FillKind ChooseFloodFill(bool useThreshold, bool useMaskLayerOnly);
// The lock fill a stroke start chooses by the same flags.
FillKind ChooseLockFill(bool useThreshold, bool useMaskLayerOnly);

// The fills read paintColor, canDrawOnBlack and paintThreshold.
using FillSettings = BrushSettings;

enum class FillOutcome {
  Filled,         // the walk ran (it may have taken nothing)
  Refused,        // the seed colour failed the refusal test; nothing changed
  OutsideCanvas,  // the seed is not on the canvas (or the canvas buffer is short); nothing changed
  MissingMask,    // a mask-only fill without a mask layer of the canvas's size; nothing changed
};

struct FillResult {
  FillOutcome outcome = FillOutcome::Filled;
  std::size_t taken = 0;  // pixels painted or marked
};

// Runs one fill from (x, y). `mask` is the mask layer (only read by the mask-only fills). A fill that
// marks the lock mask resizes `lockMask` to the canvas and leaves exactly the reached pixels in it.
// `walk` is reusable work memory.
FillResult RunFill(FillKind kind, const CanvasView& canvas, std::span<const std::uint8_t> mask,
                   std::vector<std::uint8_t>& lockMask, const FillSettings& settings, int x, int y,
                   RegionWalk& walk);

// Whether two bytes differ by at most the threshold.
inline bool CompareThreshold(std::uint8_t a, std::uint8_t b, std::uint8_t threshold) {
  return (a > b ? a - b : b - a) <= threshold;
}

}  // namespace Pinxel
