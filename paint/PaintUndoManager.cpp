/*
 * Undoes a stroke by restoring the canvas's snapshot and replaying every remaining step, oldest
 * first; redo only draws the newest undone step over the present canvas. Both load a step's
 * settings into the canvas before DrawStep, then put back the player's own settings and lock mask.
 * The steps and redoSteps stacks keep their newest entry at the back, and doingWork turns away a
 * call made while another is running.
 */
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

void PaintUndoManager::UndoRedrawSteps() {
  Pinxel* canvas = paintEngine.get();
  if (!canvas) return;
  UStep remembered;
  // Replay overwrites the canvas's settings step by step; this copy is what restores them at the
  // end.
  remembered.SetStepPropertiesFromEngine(*canvas);
  // The replayed strokes rebuild their own lock masks; the one the player has now stays.
  std::vector<std::uint8_t> lockMask = canvas->lockMaskPixels;
  // Oldest first: the stack as a vector is already in that order.
  const std::vector<std::shared_ptr<UStep>> replay = std::move(steps);
  steps.clear();
  for (const std::shared_ptr<UStep>& step : replay) {
    step->SetPropertiesFromStep(*canvas);
    DrawStep(*canvas, *step);
    steps.push_back(step);
  }
  canvas->lockMaskPixels = std::move(lockMask);
  canvas->UploadCanvas(true);
  remembered.SetPropertiesFromStep(*canvas);
}

void PaintUndoManager::RedoLastStep() {
  Pinxel* canvas = paintEngine.get();
  if (doingWork || redoSteps.empty() || !canvas) return;
  doingWork = true;
  std::shared_ptr<UStep> step = redoSteps.back();
  redoSteps.pop_back();
  UStep remembered;
  remembered.SetStepPropertiesFromEngine(*canvas);
  std::vector<std::uint8_t> lockMask = canvas->lockMaskPixels;
  // No snapshot is needed, because the canvas already shows all the steps that precede this one.
  step->SetPropertiesFromStep(*canvas);
  DrawStep(*canvas, *step);
  canvas->lockMaskPixels = std::move(lockMask);
  canvas->UploadCanvas(true);
  steps.push_back(std::move(step));
  remembered.SetPropertiesFromStep(*canvas);
  doingWork = false;
}

// Expects the step's settings to be on the canvas already, since ApplyDrawMode receives only a
// position.
void PaintUndoManager::DrawStep(Pinxel& canvas, const UStep& step) {
  // The brush and pattern pictures may have been read again for later strokes.
  if (step.drawMode == DrawMode::CustomBrush) canvas.ReadCurrentCustomBrush();
  if (step.brushMode == BrushProperties::Pattern || step.drawMode == DrawMode::Pattern) {
    canvas.ReadCurrentCustomPattern(step.patternTexture);
  }
  // Truncates toward zero as WalkLine does, so 12.9 becomes 12.
  auto pixel = [](engine::Vector2 p) { return std::pair{TruncateToInt(p.x), TruncateToInt(p.y)}; };
  // Without recorded actions only the sample points are stamped, with no joining lines and no lock
  // mask built.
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
