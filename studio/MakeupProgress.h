#pragma once
// The make-up strokes' sound and progress: a brush swishes while it moves on the face, and once every
// painted category (eye shadow, lipstick, cheeks, eyebrows) has had a stroke the make-up is done.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "shell/Vocabulary.h"

class MakeupProgress : public engine::Component {
 public:
  // Hooks of the make-up strokes.
  static void StrokeMoved(CATEGORY cate);
  static void StrokeReleased(CATEGORY cate);

  int strokes() const { return _strokes; }
  bool makeupDone() const { return _makeupDone; }
  static MakeupProgress* Inst() { return _inst.get(); }

  void Awake() override;

 private:
  std::array<bool, 8> _painted{};
  bool _moved = false;
  int _strokes = 0;
  bool _makeupDone = false;
  static inline engine::Singleton<MakeupProgress> _inst;
};
