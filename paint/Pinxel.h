#pragma once
// The paint canvas: a component that keeps a CPU copy of its object's texture as RGBA bytes, paints
// into it (round, pattern and bitmap stamps, flood fills, lock masks), uploads it at most once a frame
// and records strokes for undo.
//
// Sections of the implementation:
//   PinxelSetup.cpp    set-up, canvas quad, clearing, mask layer, replacing the picture, upload
//   PinxelPictures.cpp picture reading, mask pictures, sprite copies, counters
//   PinxelStroke.cpp   the per-frame pointer and multi-touch loops, ray casts, dispatch by drawMode
//   PinxelBrushes.cpp  brush set-up and the round, pattern and bitmap stamps and their lines
//   PinxelFills.cpp    flood fills and lock fills
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "paint/BrushSettings.h"
#include "paint/FloodFill.h"
#include "paint/PaintTypes.h"
#include "paint/PictureRead.h"
#include "paint/StampParams.h"
#include "paint/UStep.h"

namespace engine {
class Material;
}

namespace Pinxel {

class PaintUndoManager;

class Pinxel : public engine::Component, public BrushSettings {
  // The canvas bytes, which tex shares, so an upload copies nothing: the renderer reads them as
  // they are. Declared first, as pixels refers to it.
  std::shared_ptr<std::vector<std::uint8_t>> pixelStore_ = std::make_shared<std::vector<std::uint8_t>>();

 public:
  static constexpr int kMaxFingers = 20;

  // --- Fields besides the brush settings (BrushSettings), in declaration order; the scene may set
  // any of them. ---
  bool drawEnabled = false;
  engine::Ref<PaintUndoManager> undoController;
  engine::LayerMask paintLayerMask = engine::LayerMask::Nothing();
  bool createCanvasMesh = false;
  std::vector<std::uint8_t> lockMaskPixels;
  std::string targetTexture = "_MainTex";
  engine::FilterMode filterMode = engine::FilterMode::Point;
  std::shared_ptr<engine::Texture2D> maskTex;
  std::vector<std::uint8_t> customBrushBytes;
  int customBrushWidth = 0;
  int customBrushHeight = 0;
  int customBrushWidthHalf = 0;
  SharedBytes patternBrushBytes;  // column by column, shared by the canvases reading the same pattern
  int customPatternWidth = 0;
  int customPatternHeight = 0;
  std::vector<std::uint8_t> undoPixels;
  bool undoEnabled = false;
  std::shared_ptr<UStep> drawUndoStep;
  std::vector<std::uint8_t>& pixels = *pixelStore_;  // tex's bytes: every change is uploaded before the next draw
  std::vector<std::uint8_t> maskPixels;
  SharedBytes clearPixels;  // shared by the canvases cleared to the same picture
  std::shared_ptr<engine::Texture2D> tex;
  int texWidth = 0;
  int texHeight = 0;
  engine::RaycastHit hit;
  bool wentOutside = false;
  bool usingClearingImage = false;
  engine::Vector2 pixelUV;
  engine::Vector2 pixelUVOld;
  bool textureNeedsUpdate = false;
  engine::Ref<engine::Transform> raySource;
  bool useAlternativeRay = false;
  engine::Touch touch;
  std::vector<engine::Vector2> pixelUVs;
  std::vector<engine::Vector2> pixelUVOlds;
  bool multitouchEnabled = false;
  engine::Vector3 _PosVec;
  engine::Ref<engine::Transform> drawPoint;

  // --- Lifecycle ---
  void Start() override;
  // Every frame while drawEnabled: the stroke loop, then the upload.
  void Update() override;

  // --- Canvas (PinxelSetup.cpp) ---
  // Set-up, once when the object is first started.
  void InitializeEverything();
  // Builds the canvas quad from the object's rectangle and gives it to the mesh collider.
  void CreateCanvasQuad();
  // Copies the material's picture into tex and clearPixels.
  void ReadClearingImage();
  // Clears the canvas (clearColor, or the clearing image) and uploads it.
  void ClearImage();
  void ClearImageWithImage();
  // Reads maskTex into maskPixels.
  void ReadMaskImage();
  // Replaces the canvas content with a picture of the canvas's size.
  bool SetDrawingTexture(const std::shared_ptr<engine::Texture2D>& picture);
  // Replaces the mask layer bytes with a picture.
  bool SetDrawingMask(const std::shared_ptr<engine::Texture2D>& picture);
  // Switches the canvas to the mask layer maskTex.
  void SetMaskTextureMode();
  // Uploads the buffer if it changed since the last upload.
  void UpdateTexture();
  // Loads pixels into tex and uploads it now: the one way the canvas bytes reach the texture. Only
  // the rectangle painted since the last upload goes when that is all that changed.
  // `whole` uploads every pixel, for callers that replaced the picture.
  void UploadCanvas(bool whole = false);

  // --- Pictures and counters (PinxelPictures.cpp) ---
  // A new mask picture: transparent black where the source's alpha is above 0.5, opaque black elsewhere.
  std::shared_ptr<engine::Texture2D> GenerateDrawingMaskBasedOnTexture(const std::shared_ptr<engine::Texture2D>& source);
  // A new picture holding the sprite's rectangle.
  std::shared_ptr<engine::Texture2D> ConvertSpriteToTexture2D(const std::shared_ptr<engine::Sprite>& sprite);
  // Canvas pixels of exactly that colour.
  int CountPixelsOfColor(engine::Color32 color) const;
  // Pixels whose lock mask byte is 1.
  int CountUnmaskedPixels() const;
  // Copies undoPixels into destination.
  void CopyUndoPixels(std::vector<std::uint8_t>& destination) const;
  // The lock mask and the mask layer as they are now, for an undo step. The copy made by the previous
  // call is handed out again while the bytes are unchanged, so unchanged masks cost one copy in all.
  std::shared_ptr<const std::vector<std::uint8_t>> SharedLockMask() const;
  std::shared_ptr<const std::vector<std::uint8_t>> SharedMaskLayer() const;

  // --- Stroke input (PinxelStroke.cpp) ---
  // One sample by a ray from the transform along +z, drawn and uploaded at once.
  void ImmediateDraw(engine::Transform* source);
  // Whether the canvas pixel under a screen position lies in the lock mask.
  bool IsRaycastInsideMask(engine::Vector3 screenPosition);
  void SetDrawPos(engine::Vector3 position) { _PosVec = position; }
  void SetDrawPoint(engine::Transform* point) { drawPoint = point; }

  // --- Brushes (PinxelBrushes.cpp) ---
  // The round brush, or the pattern circle when a pattern is given.
  bool SetVectorBrush(VectorBrush type, int size, engine::Color brushColor,
                      const std::shared_ptr<engine::Texture2D>& pattern, BrushOptions options);
  // The bitmap brush; usesLockMasks switches useLockArea, useMaskLayerOnly and useThreshold together.
  bool SetBitmapBrush(const std::shared_ptr<engine::Texture2D>& brushTexture, BrushProperties brushType,
                      engine::Color brushColor, const std::shared_ptr<engine::Texture2D>& brushPattern,
                      BrushOptions options);
  // Reads customBrush into customBrushBytes; nothing without a brush picture.
  void ReadCurrentCustomBrush();
  // Reads a pattern picture, column by column, into patternBrushBytes (shared with other canvases
  // reading the same bytes); nothing without one.
  void ReadCurrentCustomPattern(const std::shared_ptr<engine::Texture2D>& patternTexture);
  void DrawCircle(int x, int y);
  void DrawLine(engine::Vector2 start, engine::Vector2 end);
  // Writes paintColor into the pixel that starts at this byte of pixels.
  void DrawPoint(int offset);
  // Writes one pixel: paintColor, or the pattern pixel with brushMode Pattern.
  void DrawPoint(int x, int y);
  void DrawPatternCircle(int x, int y);
  void DrawCustomBrush2(int px, int py);
  void DrawLineWithBrush(engine::Vector2 start, engine::Vector2 end);
  void DrawLineWithPattern(engine::Vector2 start, engine::Vector2 end);

  // --- Fills (PinxelFills.cpp) ---
  bool SetFloodFIllBrush(engine::Color floodColor, FillOptions options);
  void FloodFill(int x, int y);
  void FloodFillWithTreshold(int x, int y);
  void FloodFillMaskOnly(int x, int y);
  void FloodFillMaskOnlyWithThreshold(int x, int y);
  // The lock fill chosen by useThreshold and useMaskLayerOnly.
  void CreateAreaLockMask(int x, int y);
  void LockAreaFill(int x, int y);
  void LockAreaFillMaskOnly(int x, int y);
  void LockMaskFillWithThreshold(int x, int y);
  void LockAreaFillWithThresholdMaskOnly(int x, int y);
  bool CompareThreshold(std::uint8_t a, std::uint8_t b) const;

  // The operation of drawMode at pixel (x, y); false (with a warning) for an unknown mode. The live
  // stroke, the multi-touch loop, ImmediateDraw and undo replay all paint a sample through it.
  bool ApplyDrawMode(int x, int y);
  // The line that gap filling draws between two samples in the current drawMode; false when the
  // mode draws none (flood fill, unknown modes).
  bool JoinSamples(engine::Vector2 from, engine::Vector2 to);
  // The undo step kind for the current drawMode.
  StepKind StepKindForDrawMode() const;
  // The settings every stamp, line and fill reads from the canvas.
  StampParams CurrentStamp() const;
  // The rectangle of pixels changed since the last upload (x1, y1 exclusive); empty when nothing
  // changed or when a change came from outside the canvas's own operations.
  PixelBox changedSinceUpload() const { return changed_; }

 private:
  engine::Material* CanvasMaterial() const;
  CanvasView canvasView() { return {pixels, texWidth, texHeight}; }
  PatternView patternView();
  LockView lockView() const { return {useLockArea, lockMaskPixels}; }
  // Records a change the canvas's own operations made, for the next upload.
  void NoteChanged(long long x0, long long y0, long long x1, long long y1);
  void NoteChangedAround(long long x, long long y, long long radius) {
    NoteChanged(x - radius, y - radius, x + radius, y + radius);
  }
  void NoteChangedEverywhere() { NoteChanged(0, 0, texWidth, texHeight); }
  // Sets textureNeedsUpdate for a change already noted.
  void FlagNotedChange();
  void RunFillKind(FillKind kind, int x, int y);
  bool PatternReady(const char* who);
  // Stroke loop pieces.
  void PointerLoop();
  void MultiTouchLoop();
  bool RayFromScreen(engine::Vector3 screen, bool ownColliderOnly);
  bool Mirrored() const;
  void OpenUndoStep();

  // patternBrushBytes row by row, for the stamps; rebuilt whenever the bytes or the pattern size
  // it was made from are replaced.
  SharedBytes patternRows_;
  const std::uint8_t* patternRowsOf_ = nullptr;
  std::size_t patternRowsSize_ = 0;
  int patternRowsWidth_ = 0, patternRowsHeight_ = 0;
  // The upload of pattenTexture that patternBrushBytes was read from (0: read before any upload).
  std::uint64_t patternReadVersion_ = 0;
  RegionWalk walk_;
  PixelBox changed_;
  // textureNeedsUpdate was set by the canvas's own operations, whose changes are all in changed_.
  bool changesNoted_ = false;
  mutable std::shared_ptr<const std::vector<std::uint8_t>> sharedLockMask_, sharedMaskLayer_;
  bool patternWarned_ = false;
  bool cameraWarned_ = false;
};

}  // namespace Pinxel
