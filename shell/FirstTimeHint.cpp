/*
 * Loops a hand gesture over the step the player can take now. Start retires a hint that was
 * already followed; otherwise Update tests done, picks a step and poses the hand. _step,
 * _startedAt and _shownAt carry the loop from frame to frame, with -1 in _shownAt marking a step
 * not posed yet.
 */
#include "shell/FirstTimeHint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/IdleBeat.h"

bool FirstTimeHint::followed() const { return !prefKey.empty() && engine::PlayerPrefs::GetInt(prefKey) == 1; }

void FirstTimeHint::Start() {
  if (followed()) Hide();
}

void FirstTimeHint::Hide() {
  if (hand) hand->gameObject()->SetActive(false);
  SetEnabled(false);
}

bool FirstTimeHint::OnScreen(engine::RectTransform* rt) const {
  if (!rt || !rt->gameObject()->activeInHierarchy()) return false;
  if (!screen) return true;
  const auto corners = screen->GetWorldCorners();
  const engine::Vector3 p = rt->position();
  return p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y && p.y <= corners[2].y;
}

void FirstTimeHint::Update() {
  if (!hand) return;
  if (done && done()) {
    engine::PlayerPrefs::SetInt(prefKey, 1);
    engine::PlayerPrefs::Save();
    Hide();
    return;
  }
  int shown = -1;
  engine::RectTransform* from = nullptr;
  engine::RectTransform* to = nullptr;
  // Searching from the end makes the latest step win: with steps 0 and 2 on screen, 2 is shown.
  for (int i = int(steps.size()) - 1; i >= 0 && shown < 0; --i) {
    engine::RectTransform* f = steps[i].from ? steps[i].from() : nullptr;
    if (!OnScreen(f)) continue;
    shown = i;
    from = f;
    to = steps[i].to ? steps[i].to() : nullptr;
  }
  engine::GameObject* handGo = hand->gameObject();
  if (shown < 0) {
    if (handGo->activeSelf()) handGo->SetActive(false);
    // Forgetting the step makes the loop begin afresh when a start comes back on screen.
    _step = -1;
    return;
  }
  if (shown != _step) {
    _step = shown;
    _startedAt = idle::BeatTime();
    _shownAt = -1;
  }
  if (!handGo->activeSelf()) handGo->SetActive(true);
  // A new step is posed without waiting for the beat, or the hand would first show at its old
  // place.
  if (!idle::OnBeat() && _shownAt >= 0) return;
  const float step = idle::BeatTime() - _startedAt;
  _shownAt = step;

  const float t = std::fmod(step, kLoopSeconds);
  const engine::Vector3 a = from->position();
  engine::Vector3 at = a;
  float press = 0;  // 0 lifted, 1 pressed
  if (to) {
    const engine::Vector3 b = to->position();
    const float m = std::clamp((t - 0.3f) / kMoveSeconds, 0.0f, 1.0f);
    // Smoothstep eases both ends of the drag: t = 0.85 gives m = 0.5 and e = 0.5, halfway to the
    // goal.
    const float e = m * m * (3 - 2 * m);
    at = {a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e, a.z};
    press = t < 0.2f ? t / 0.2f : (t < 0.3f + kMoveSeconds ? 1 : 0);
  } else {
    press = t < 0.6f ? std::sin(t / 0.6f * float(M_PI)) : 0;
  }
  hand->transform()->SetPosition(at);
  const float s = 1.0f - 0.12f * press;
  hand->transform()->SetLocalScale({s, s, 1});
  hand->SetAlpha(t > kLoopSeconds - 0.25f ? (kLoopSeconds - t) / 0.25f : 1.0f);
}
