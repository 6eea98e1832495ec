#include "wardrobe/DollFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace {
// A panel this far below its place counts as slid away; tweens end within a hair of their goal.
constexpr float kAwayBy = 1.0f;
}  // namespace

void DollFraming::Start() {
  if (_doll) _besideX = _doll->anchoredPosition().x;
  if (_panels) _restY = _panels->localPosition().y;
}

void DollFraming::LateUpdate() {
  if (!_doll || !_panels) return;
  const bool away = _restY - _panels->localPosition().y > kAwayBy;
  const float goal = away ? _middleX : _besideX;
  engine::Vector2 at = _doll->anchoredPosition();
  if (at.x == goal) return;
  const float step = _stepSeconds > 0 ? std::abs(_middleX - _besideX) / _stepSeconds * engine::Time::deltaTime() : 1e9f;
  at.x = goal > at.x ? std::min(goal, at.x + step) : std::max(goal, at.x - step);
  _doll->SetAnchoredPosition(at);
}
