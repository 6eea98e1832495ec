/*
 * Stores the brush settings, brush picture and pattern that strokes use, then stamps them into the
 * canvas bytes singly or along a line. The two Set calls fill the members first. The drawing calls
 * gather those members into a stamp and views, and pass these to free functions that change the
 * pixels. They also note the box they may touch, so the next upload can stay small. Pattern bytes
 * are kept in two layouts, with a record tying the rows to the column buffer they belong to.
 */
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "paint/BitmapBrush.h"
#include "paint/ColorBytes.h"
#include "paint/LineWalk.h"
#include "paint/PatternBrush.h"
#include "paint/PictureRead.h"
#include "paint/Pinxel.h"
#include "paint/RoundBrush.h"

namespace Pinxel {

using engine::Log;

bool Pinxel::SetVectorBrush(VectorBrush /*type*/, int size, engine::Color brushColor,
                            const std::shared_ptr<engine::Texture2D>& pattern, BrushOptions options) {
  drawMode = DrawMode::Default;
  if (pattern) {
    // The mode becomes Pattern even if this read fails. Painting then goes on with the earlier
    // pattern, or PatternReady refuses when there is none. paintColor keeps its former value on
    // this branch.
    ReadCurrentCustomPattern(pattern);
    brushMode = BrushProperties::Pattern;
  } else {
    paintColor = ToPaintColor(brushColor);
    brushMode = BrushProperties::Default;
  }
  useCustomBrushAlpha = options.useBrushAlpha;
  canDrawOnBlack = options.canDrawOnBlack;
  useAdditiveColors = options.additive;
  useLockArea = options.usesLockMasks;
  if (size < 0) Log::Warning("PNX: A brush size below 0 paints nothing");
  brushSize = size;
  return true;
}

bool Pinxel::SetBitmapBrush(const std::shared_ptr<engine::Texture2D>& brushTexture, BrushProperties brushType,
                            engine::Color brushColor, const std::shared_ptr<engine::Texture2D>& brushPattern,
                            BrushOptions options) {
  // Set before the read, because ReadCurrentCustomBrush takes its picture from this member. With
  // null it returns at once and the earlier bytes and sizes stay.
  customBrush = brushTexture;
  ReadCurrentCustomBrush();
  canDrawOnBlack = options.canDrawOnBlack;
  useAdditiveColors = options.additive;
  brushMode = brushType;
  paintColor = ToPaintColor(brushColor);
  useCustomBrushAlpha = options.useBrushAlpha;
  // One option drives three switches here, whereas SetVectorBrush sets only useLockArea. Together
  // they also decide which fill CreateAreaLockMask picks. drawMode and brushSize are not touched
  // by this call.
  useThreshold = options.usesLockMasks;
  useMaskLayerOnly = options.usesLockMasks;
  useLockArea = options.usesLockMasks;
  if (brushPattern) ReadCurrentCustomPattern(brushPattern);
  return true;
}

void Pinxel::ReadCurrentCustomBrush() {
  if (!customBrush) return;
  std::vector<std::uint8_t> bytes;
  if (!ReadPictureRows(*customBrush, bytes)) {
    Log::Warning("PNX: The brush picture cannot be read; the brush is unchanged");
    return;
  }
  customBrushWidth = customBrush->width();
  customBrushHeight = customBrush->height();
  customBrushBytes = std::move(bytes);
  // Integer division: a picture 5 pixels wide gives 2.
  customBrushWidthHalf = customBrushWidth / 2;
}

void Pinxel::ReadCurrentCustomPattern(const std::shared_ptr<engine::Texture2D>& patternTexture) {
  if (!patternTexture) return;
  // Every press sets its pattern again: the same upload of the same picture is read once.
  const std::uint64_t version = patternTexture->uploadVersion();
  // The row record is compared as well as the picture, so bytes replaced from outside since the
  // last read force a new one. An upload version of 0 never counts as a match.
  if (patternTexture == pattenTexture && version != 0 && version == patternReadVersion_ &&
      customPatternWidth == patternTexture->width() && customPatternHeight == patternTexture->height() &&
      patternRowsOf_ == patternBrushBytes.data() && patternRowsSize_ == patternBrushBytes.size() &&
      patternRowsWidth_ == customPatternWidth && patternRowsHeight_ == customPatternHeight) {
    patternWarned_ = false;
    return;
  }
  SharedBytes rows, columns;
  // Both layouts go into locals first, so a failed read leaves the picture, its sizes and its
  // bytes agreeing with each other.
  if (!ReadSharedPattern(*patternTexture, rows, columns)) {
    Log::Warning("PNX: The pattern picture cannot be read; the pattern is unchanged");
    return;
  }
  pattenTexture = patternTexture;
  customPatternWidth = patternTexture->width();
  customPatternHeight = patternTexture->height();
  patternBrushBytes = std::move(columns);
  patternRows_ = std::move(rows);
  // Taken after the move, from the buffer now in place. A record of the old buffer would make
  // patternView rebuild rows that are already correct.
  patternRowsOf_ = patternBrushBytes.data();
  patternRowsSize_ = patternBrushBytes.size();
  patternRowsWidth_ = customPatternWidth;
  patternRowsHeight_ = customPatternHeight;
  patternReadVersion_ = version;
  patternWarned_ = false;
}

// Returns a view without rows when the bytes and sizes do not fit together; callers test valid()
// before painting. It may refresh the cached rows, which is why it is not const.
PatternView Pinxel::patternView() {
  PatternView view{patternBrushBytes, customPatternWidth, customPatternHeight, {}};
  if (!view.valid()) return view;
  // Only address, length and sizes are compared, not contents, so a replaced buffer is noticed but
  // an edit inside the same buffer is not.
  if (patternRowsOf_ != patternBrushBytes.data() || patternRowsSize_ != patternBrushBytes.size() ||
      patternRowsWidth_ != customPatternWidth || patternRowsHeight_ != customPatternHeight) {
    // Bytes set from outside: this canvas makes its own rows of them.
    std::vector<std::uint8_t> rows;
    PatternRowsFromColumns(view, rows);
    patternRows_ = std::move(rows);
    patternRowsOf_ = patternBrushBytes.data();
    patternRowsSize_ = patternBrushBytes.size();
    patternRowsWidth_ = customPatternWidth;
    patternRowsHeight_ = customPatternHeight;
  }
  view.rows = patternRows_;
  return view;
}

// Warns once, then stays quiet until ReadCurrentCustomPattern succeeds and clears patternWarned_.
// Otherwise a held stroke would log on each sample.
bool Pinxel::PatternReady(const char* who) {
  if (patternView().valid()) return true;
  if (!patternWarned_) Log::Warning(std::string("PNX: ") + who + " has no pattern picture to paint with");
  patternWarned_ = true;
  return false;
}

StampParams Pinxel::CurrentStamp() const { return {brushSettings(), lockView()}; }

void Pinxel::DrawCircle(int x, int y) {
  if (brushSize <= 0) return;
  NoteChangedAround(x, y, brushSize);
  DrawRoundStamp(canvasView(), CurrentStamp(), x, y);
}

void Pinxel::DrawLine(engine::Vector2 start, engine::Vector2 end) {
  // Settings and canvas view are taken once, so the whole line is painted with the same ones.
  const RoundStamp stamp = CurrentStamp();
  const CanvasView canvas = canvasView();
  WalkLine(start, end, brushSize, [&](int x, int y) {
    if (stamp.brushSize > 0) NoteChangedAround(x, y, stamp.brushSize);
    DrawRoundStamp(canvas, stamp, x, y);
  });
}

// The offset counts bytes, not pixels, and all four bytes of the pixel must fit. The negative test
// comes before the cast, which would turn -1 into a huge value.
void Pinxel::DrawPoint(int offset) {
  if (offset < 0 || static_cast<std::size_t>(offset) + 4 > pixels.size()) {
    Log::Warning("PNX: DrawPoint outside the canvas");
    return;
  }
  StoreColor(pixels.data() + offset, paintColor);
  // Turns the byte offset back into a pixel: on a canvas 512 wide, 4100 is pixel 1025, so x is 1
  // and y is 2.
  if (texWidth > 0) NoteChanged(offset / 4 % texWidth, offset / 4 / texWidth, offset / 4 % texWidth + 1, offset / 4 / texWidth + 1);
}

void Pinxel::DrawPoint(int x, int y) {
  const CanvasView canvas = canvasView();
  if (!canvas.valid() || !canvas.contains(x, y)) {
    Log::Warning("PNX: DrawPoint outside the canvas");
    return;
  }
  NoteChanged(x, y, x + 1, y + 1);
  if (brushMode != BrushProperties::Pattern) {
    StoreColor(canvas.at(x, y), paintColor);
  } else if (PatternReady("DrawPoint")) {
    StoreColor(canvas.at(x, y), PatternPixelAt(patternView(), x, y));
  }
}

void Pinxel::DrawPatternCircle(int x, int y) {
  if (brushSize <= 0 || !PatternReady("DrawPatternCircle")) return;
  NoteChangedAround(x, y, brushSize);
  DrawPatternStamp(canvasView(), CurrentStamp(), patternView(), x, y);
}

void Pinxel::DrawCustomBrush2(int px, int py) {
  Log::Info("DrawCustomBrush2");
  if (customBrushHeight < 1) return;
  const PictureView brush{customBrushBytes, customBrushWidth, customBrushHeight};
  if (!brush.valid()) {
    Log::Warning("PNX: The bitmap brush bytes do not match its size");
    return;
  }
  // Tested before anything is noted, so a refused stamp does not enlarge the next upload.
  if (brushMode == BrushProperties::Pattern && !PatternReady("DrawCustomBrush2")) return;
  // Both axes are offset by half the width, the same single half that DrawBitmapStamp receives. An
  // 8 x 4 brush at (10, 10) notes x 6 to 14 and y 6 to 10.
  NoteChanged(px - customBrushWidthHalf, py - customBrushWidthHalf, px - customBrushWidthHalf + customBrushWidth,
              py - customBrushWidthHalf + customBrushHeight);
  DrawBitmapStamp(canvasView(), CurrentStamp(), brush, customBrushWidthHalf,
                  brushMode == BrushProperties::Pattern ? patternView() : PatternView{}, px, py);
}

void Pinxel::DrawLineWithBrush(engine::Vector2 start, engine::Vector2 end) {
  // The walk is given brushSize, not the width of the brush picture. Each step repeats the checks
  // of DrawCustomBrush2.
  WalkLine(start, end, brushSize, [&](int x, int y) { DrawCustomBrush2(x, y); });
}

void Pinxel::DrawLineWithPattern(engine::Vector2 start, engine::Vector2 end) {
  if (!PatternReady("DrawLineWithPattern")) return;
  const RoundStamp stamp = CurrentStamp();
  const CanvasView canvas = canvasView();
  const PatternView pattern = patternView();
  WalkLine(start, end, brushSize, [&](int x, int y) {
    if (stamp.brushSize > 0) NoteChangedAround(x, y, stamp.brushSize);
    DrawPatternStamp(canvas, stamp, pattern, x, y);
  });
}

}  // namespace Pinxel
