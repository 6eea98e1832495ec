#include "paint/PaintUndoManager.h"

#include "engine/core/Log.h"
#include "paint/ColorBytes.h"
#include "paint/Pinxel.h"
#include "paint/UStep.h"

namespace Pinxel {

using engine::Log;

void PaintUndoManager::Awake() {
  steps.clear();
  redoSteps.clear();
  if (paintEngine) return;
  auto* canvas = GetComponent<Pinxel>();
  if (!canvas) {
    Log::Error("PNX: PaintUndoManger Cant find paint engine!");
    return;
  }
  paintEngine = canvas;
  canvas->undoEnabled = true;
  canvas->undoController = this;
}

void PaintUndoManager::AddStep(const std::shared_ptr<UStep>& step) {
  if (!step) {
    Log::Info("PNX: ERROR IN ADDING NEW STEP!");
    return;
  }
  // A full stack refuses the new step and keeps the old ones: with stackDepth 2 the third is
  // dropped. The signed comparison makes a negative depth admit nothing.
  if (static_cast<long long>(steps.size()) < stackDepth) {
    steps.push_back(step);
  } else {
    stackFull = true;
    Log::Info("PNX: StackFull");
  }
}

void PaintUndoManager::ClearSteps() {
  steps.clear();
  redoSteps.clear();
  stackFull = false;
}

void PaintUndoManager::UndoLastStep() {
  Pinxel* canvas = paintEngine.get();
  if (doingWork || steps.empty() || !canvas) return;
  // Checked before anything is popped, so a refused undo loses no step.
  if (canvas->undoPixels.size() != canvas->pixels.size()) {
    Log::Warning("PNX: The canvas has no undo snapshot of its size; nothing was undone");
    return;
  }
  doingWork = true;
  std::shared_ptr<UStep> last = steps.back();
  steps.pop_back();
  canvas->CopyUndoPixels(canvas->pixels);
  UndoRedrawSteps();
  doingWork = false;
  redoSteps.push_back(std::move(last));
}

// The canvas state a replay or a redo replaces for a while: the settings, the lock mask and the
// mask layer the player has now. The masks are moved out and back; a step recorded without them
// draws with a copy of these.
struct PaintUndoManager::Kept {
  BrushSettings settings;
  std::vector<std::uint8_t> lockMask;
  std::vector<std::uint8_t> maskLayer;

  explicit Kept(Pinxel& canvas)
      : settings(canvas.brushSettings()),
        lockMask(std::move(canvas.lockMaskPixels)),
        maskLayer(std::move(canvas.maskPixels)) {
    canvas.lockMaskPixels.clear();
    canvas.maskPixels.clear();
  }
  void PutBack(Pinxel& canvas) {
    canvas.lockMaskPixels = std::move(lockMask);
    canvas.maskPixels = std::move(maskLayer);
    canvas.brushSettings() = settings;
  }
};

void PaintUndoManager::UndoRedrawSteps() {
  Pinxel* canvas = paintEngine.get();
  if (!canvas) return;
  Kept kept(*canvas);
  Loaded loaded;
  // Oldest first: the stack as a vector is already in that order.
  const std::vector<std::shared_ptr<UStep>> replay = std::move(steps);
  steps.clear();
  for (const std::shared_ptr<UStep>& step : replay) {
    step->SetPropertiesFromStep(*canvas);
    DrawStep(*canvas, *step, kept, loaded);
    steps.push_back(step);
  }
  canvas->UploadCanvas(true);
  kept.PutBack(*canvas);
}

void PaintUndoManager::RedoLastStep() {
  Pinxel* canvas = paintEngine.get();
  if (doingWork || redoSteps.empty() || !canvas) return;
  doingWork = true;
  std::shared_ptr<UStep> step = redoSteps.back();
  redoSteps.pop_back();
  Kept kept(*canvas);
  Loaded loaded;
  step->SetPropertiesFromStep(*canvas);
  DrawStep(*canvas, *step, kept, loaded);
  canvas->UploadCanvas(true);
  steps.push_back(std::move(step));
  kept.PutBack(*canvas);
  doingWork = false;
}

void PaintUndoManager::LoadRecordedMasks(Pinxel& canvas, const UStep& step, const Kept& kept, Loaded& loaded) {
  const std::vector<std::uint8_t>* lock = step.lockMask ? step.lockMask.get() : &kept.lockMask;
  if (lock != loaded.lockMask) {
    canvas.lockMaskPixels = *lock;
    loaded.lockMask = lock;
  }
  const std::vector<std::uint8_t>* mask = step.maskLayer ? step.maskLayer.get() : &kept.maskLayer;
  if (mask != loaded.maskLayer) {
    canvas.maskPixels = *mask;
    loaded.maskLayer = mask;
  }
}

void PaintUndoManager::DrawStep(Pinxel& canvas, const UStep& step, const Kept& kept, Loaded& loaded) {
  LoadRecordedMasks(canvas, step, kept, loaded);
  // The lock mask this step leaves is no longer the recorded copy.
  if (step.MayReplaceLockMask()) loaded.lockMask = nullptr;
  // The brush and pattern pictures may have been read again for later strokes.
  if (step.brush.drawMode == DrawMode::CustomBrush) canvas.ReadCurrentCustomBrush();
  if (step.brush.brushMode == BrushProperties::Pattern || step.brush.drawMode == DrawMode::Pattern) {
    canvas.ReadCurrentCustomPattern(step.brush.pattenTexture);
  }
  auto pixel = [](engine::Vector2 p) { return std::pair{TruncateToInt(p.x), TruncateToInt(p.y)}; };
  if (!step.actionsRecorded) {
    for (const engine::Vector2& p : step.drawCoordinates) {
      const auto [x, y] = pixel(p);
      canvas.ApplyDrawMode(x, y);
    }
    return;
  }
  // What the live stroke did, in its order, through the operations it used.
  for (const StrokeAction& action : step.actions) {
    const auto [x, y] = pixel(action.at);
    switch (action.kind) {
      case StrokeAction::Kind::Lock: canvas.CreateAreaLockMask(x, y); break;
      case StrokeAction::Kind::Stamp: canvas.ApplyDrawMode(x, y); break;
      case StrokeAction::Kind::Join: canvas.JoinSamples(action.from, action.at); break;
    }
  }
}

}  // namespace Pinxel
