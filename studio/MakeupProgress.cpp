/*
 * Turns brush movement and release into a looping sound, a stroke count and a single MakeupDone
 * signal.
 */
#include "studio/MakeupProgress.h"

#include "shell/ActionSounds.h"
#include "shell/GameMoments.h"

namespace {

constexpr CATEGORY kPainted[] = {CATEGORY::SHADOW, CATEGORY::LIPSTICK, CATEGORY::CHEEK, CATEGORY::EYEBROW};

}  // namespace

void MakeupProgress::Awake() { _inst.RegisterFirst(this); }

void MakeupProgress::StrokeMoved(CATEGORY) {
  ActionSounds::KeepLoop(ActionSound::MakeupStroke);
  if (MakeupProgress* self = Inst()) self->_moved = true;
}

void MakeupProgress::StrokeReleased(CATEGORY cate) {
  ActionSounds::StopLoop();
  MakeupProgress* self = Inst();
  // A press released without movement ends here, adding neither a stroke nor a painted category.
  if (!self || !self->_moved) return;
  self->_moved = false;
  ++self->_strokes;
  self->_painted[static_cast<std::size_t>(cate) & 7] = true;
  // Later strokes still count, but the signal is not sent again.
  if (self->_makeupDone) return;
  for (CATEGORY c : kPainted)
    if (!self->_painted[static_cast<std::size_t>(c) & 7]) return;
  self->_makeupDone = true;
  GameMoments::MakeupDone.Invoke();
}
