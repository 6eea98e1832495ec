/*
 * Declares a component whose public methods take no arguments, so each can be bound to a button.
 * It holds references to the canvas and undo manager plus the pictures the presets hand over, and
 * does no painting itself.
 */
#pragma once
// The paint demonstration: brush presets, the lock mask switch, undo, redo and reset for buttons.
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "paint/PaintTypes.h"

namespace Pinxel {

class Pinxel;
class PaintUndoManager;

class PaintDemoController : public engine::Component {
 public:
  engine::Ref<Pinxel> paintEngine;
  engine::Ref<PaintUndoManager> undoManager;
  std::shared_ptr<engine::Texture2D> paintSurface;
  std::shared_ptr<engine::Texture2D> maskTexture;
  std::shared_ptr<engine::Texture2D> brushExample1;
  std::shared_ptr<engine::Texture2D> patternExample1;
  // Start replaces this with the converted patternSprite2 when a canvas is present.
  std::shared_ptr<engine::Texture2D> patternExample2;
  std::shared_ptr<engine::Sprite> patternSprite;
  std::shared_ptr<engine::Sprite> patternSprite2;
  // Flipped by ToogleLockMask, which copies it into the canvas's lock, mask and threshold flags.
  bool lockMode = false;

  void Start() override;

  void DoReset();
  void SetUpQuadPaint();
  void SetUpBitmapBrushType1();
  void SetUpBitmapBrushType2();
  void SetUpBitmapBrushType3();
  void SetUpVectorBrushType();
  void SetUpVectorBrushType2();
  void SetUppFlooodFillBrush();
  void ToogleLockMask();
  void DoUndo();
  void DoRedo();

 private:
  Pinxel* Canvas();
  void BitmapPreset(BrushProperties type, const std::shared_ptr<engine::Texture2D>& pattern);
};

}  // namespace Pinxel
