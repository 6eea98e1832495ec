#pragma once
// Undo and redo for one canvas by replay: one snapshot (the canvas's undoPixels) and the finished
// strokes on a stack; undoing restores the snapshot and draws the remaining strokes again.
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Pinxel {

class Pinxel;
struct UStep;

class PaintUndoManager : public engine::Component {
 public:
  engine::Ref<Pinxel> paintEngine;
  bool doingWork = false;
  std::vector<std::shared_ptr<UStep>> steps;      // newest at the back
  std::vector<std::shared_ptr<UStep>> redoSteps;  // most recently undone at the back
  int stackDepth = INT_MAX;
  bool stackFull = false;

  void Awake() override;

  // Stores a finished stroke.
  void AddStep(const std::shared_ptr<UStep>& step);
  // Empties both stacks.
  void ClearSteps();
  // Undoes the newest stroke: restore the snapshot, replay the rest.
  void UndoLastStep();
  // Draws the most recently undone stroke again over the current picture.
  void RedoLastStep();
  // Replays every stored stroke onto the canvas and uploads it.
  void UndoRedrawSteps();

 private:
  struct Kept;
  // The masks the canvas holds at the moment during a replay (a step's records or the kept ones),
  // so that steps sharing them are not copied in again.
  struct Loaded {
    const std::vector<std::uint8_t>* lockMask = nullptr;
    const std::vector<std::uint8_t>* maskLayer = nullptr;
  };
  static void LoadRecordedMasks(Pinxel& canvas, const UStep& step, const Kept& kept, Loaded& loaded);
  static void DrawStep(Pinxel& canvas, const UStep& step, const Kept& kept, Loaded& loaded);
};

}  // namespace Pinxel
