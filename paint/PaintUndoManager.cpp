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
  remembered.SetStepPropertiesFromEngine(*canvas);
  // Oldest first: the stack as a vector is already in that order.
  const std::vector<std::shared_ptr<UStep>> replay = std::move(steps);
  steps.clear();
  for (const std::shared_ptr<UStep>& step : replay) {
    step->SetPropertiesFromStep(*canvas);
    DrawStep(*canvas, *step);
    steps.push_back(step);
  }
  if (canvas->tex && canvas->tex->LoadRawTextureData(canvas->pixels)) canvas->tex->Apply(false);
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
  step->SetPropertiesFromStep(*canvas);
  DrawStep(*canvas, *step);
  if (canvas->tex && canvas->tex->LoadRawTextureData(canvas->pixels)) canvas->tex->Apply(false);
  steps.push_back(std::move(step));
  remembered.SetPropertiesFromStep(*canvas);
  doingWork = false;
}

void PaintUndoManager::DrawStep(Pinxel& canvas, const UStep& step) {
  auto each = [&](auto&& draw) {
    for (const engine::Vector2& p : step.drawCoordinates) draw(TruncateToInt(p.x), TruncateToInt(p.y));
  };
  switch (step.type) {
    case 0:
      if (step.brushMode == BrushProperties::Pattern || step.brushMode == BrushProperties::Default) {
        canvas.ReadCurrentCustomBrush();
        if (step.brushMode == BrushProperties::Pattern) canvas.ReadCurrentCustomPattern(step.patternTexture);
        each([&](int x, int y) { canvas.DrawCustomBrush2(x, y); });
      }
      break;
    case 1:
      // The live stroke of drawMode Pattern stamped pattern circles whatever brushMode was, so its
      // replay does too rather than turning them into round stamps in paintColor.
      if (step.brushMode == BrushProperties::Pattern || step.drawMode == DrawMode::Pattern) {
        canvas.ReadCurrentCustomPattern(step.patternTexture);
        each([&](int x, int y) { canvas.DrawPatternCircle(x, y); });
      } else if (step.brushMode == BrushProperties::Default) {
        each([&](int x, int y) { canvas.DrawCircle(x, y); });
      }
      break;
    case 2:
      each([&](int x, int y) {
        if (step.useTreshold) {
          step.useMaskLayerOnly ? canvas.FloodFillMaskOnlyWithThreshold(x, y) : canvas.FloodFillWithTreshold(x, y);
        } else {
          step.useMaskLayerOnly ? canvas.FloodFillMaskOnly(x, y) : canvas.FloodFill(x, y);
        }
      });
      break;
    default: break;
  }
}

}  // namespace Pinxel
