#pragma once
// Stands in front of every step meant for grown-ups (the store's review flow, the store page, the
// grown-ups' settings). It asks a sum written in words; the right digits and OK let the step run.
// A wrong key, a tap beside the box or Close shuts the gate quietly: the player is back where she
// was and nothing is said. After a failure the gate rests a few seconds, so taps at random cannot
// try answer after answer.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/GateQuestion.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GrownUpsGate : public engine::Component {
 public:
  static constexpr float kRestSeconds = 5.0f;

  engine::Ref<engine::GameObject> gatePannel;  // the dimmer with the box: shown while asking
  engine::Ref<engine::GameObject> gateBox;     // popped open when asking
  engine::Ref<engine::Text> question;
  engine::Ref<engine::Text> typedText;         // the digits typed so far
  // 0: a seed of its own per run in a window; headless runs take a fixed one, so scripts know the
  // first question.
  std::uint32_t seed = 0;

  // Asks, then runs adultStep once the answer is right. Refused quietly (logged) while resting or
  // when the question cannot be written. A gate already asking forgets its earlier step.
  void Ask(std::function<void()> adultStep);
  // The number keys, OK, and a tap beside the box or on Close.
  void OnClickDigit(int digit);
  void OnClickOk();
  void OnClickAway();

  bool IsAsking() const;
  bool IsResting() const;
  const GateQuestion& currentQuestion() const { return _question; }

  // The gate of the front-end canvas asks before adultStep; with no gate the step is refused.
  static void Before(std::function<void()> adultStep);

 private:
  void Seed();
  void Shut(bool failed);
  void ShowTyped();

  std::mt19937 _rng;
  bool _seeded = false;
  GateQuestion _question;
  std::string _typed;
  std::function<void()> _adultStep;
  float _restUntil = -1;
};
