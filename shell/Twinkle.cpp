/*
 * Start hides the glints by scaling them to zero; Update then derives the whole picture from the
 * idle beat's time, so no per-star progress is kept.
 */
#include "shell/Twinkle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "shell/IdleBeat.h"

void Twinkle::Start() {
  for (auto& g : glints)
    if (g) g->transform()->SetLocalScale({0, 0, 1});
}

void Twinkle::Update() {
  if (glints.empty()) return;
  // The negative start value of _shownAt lets the first update draw without waiting for a beat.
  if (!idle::OnBeat() && _shownAt >= 0) return;
  const float step = idle::BeatTime();
  _shownAt = step;
  const float turn = kGlintSeconds + kPauseSeconds;
  // Stars take turns in a fixed order that skips about, so neighbours rarely follow each other.
  const int k = int(step / turn);
  // With five glints the turns go 0, 3, 1, 4, 2 and then repeat.
  const std::size_t star = std::size_t(k * 3) % glints.size();
  // A turn lasts 1.4 s: at 0.45 s t is 0.5 and the sine peaks at 1; from 0.9 s t reaches 1 and the
  // scale stays 0 for the pause.
  const float t = std::fmod(step, turn) / kGlintSeconds;
  const float s = t < 1 ? std::sin(t * float(M_PI)) : 0;
  for (std::size_t i = 0; i < glints.size(); ++i) {
    if (!glints[i]) continue;
    const float v = i == star ? s : 0;
    glints[i]->transform()->SetLocalScale({v, v, 1});
    glints[i]->SetAlpha(v);
  }
}
