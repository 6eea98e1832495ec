#pragma once
// A first-time hint: a hand that shows what to do, "tap this" (a step without a goal) or "drag this
// onto that". Of its steps the last one whose start is on screen is shown. Once the player has done
// it the hint is stored under its preference key and never comes back. The hand moves on the idle beat.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class FirstTimeHint : public engine::Component {
 public:
  static constexpr float kMoveSeconds = 1.1f;
  static constexpr float kLoopSeconds = 2.0f;

  struct Step {
    std::function<engine::RectTransform*()> from;
    std::function<engine::RectTransform*()> to;  // null or answering null: a tap on from
  };

  std::string prefKey;
  engine::Ref<engine::Image> hand;
  engine::Ref<engine::RectTransform> screen;  // a start outside it is not shown
  std::vector<Step> steps;
  std::function<bool()> done;  // the player has done what the hint shows

  // True once the hint has been followed, in this run or an earlier one.
  bool followed() const;

  void Start() override;
  void Update() override;

 private:
  void Hide();
  bool OnScreen(engine::RectTransform* rt) const;

  float _startedAt = 0;
  float _shownAt = -1;
  int _step = -1;
};
