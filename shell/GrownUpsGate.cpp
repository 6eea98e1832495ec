/*
 * Holds back a step until a sum is answered. Before finds the gate and hands it the step, Ask
 * stores the step and shows the question, and the key handlers either let it run or shut the gate.
 * _question, _typed and _adultStep belong to one asking; _restUntil outlasts it and turns away the
 * next Ask after a failure.
 */
#include "shell/GrownUpsGate.h"

#include <chrono>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "shell/LocalizeManager.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"

namespace {

constexpr std::uint32_t kHeadlessSeed = 26;

void Click() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

}  // namespace

void GrownUpsGate::Seed() {
  // The gate waits hidden, and a hidden object is not woken: it seeds on its first question.
  if (_seeded) return;
  _seeded = true;
  std::uint32_t s = seed;
  if (s == 0)
    s = engine::Application::isHeadless()
            ? kHeadlessSeed
            : std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
  _rng.seed(s);
}

void GrownUpsGate::Before(std::function<void()> adultStep) {
  // The search takes in inactive objects, as the waiting gate is hidden, and a gate about to be
  // destroyed counts as missing.
  if (GrownUpsGate* gate = engine::FindObjectOfType<GrownUpsGate>(true); gate && !gate->gameObject()->isPendingDestroy()) {
    gate->Ask(std::move(adultStep));
    return;
  }
  engine::Log::Warning("Grown-ups' gate missing: the step is not taken");
}

bool GrownUpsGate::IsAsking() const { return gatePannel && gatePannel->activeSelf(); }

bool GrownUpsGate::IsResting() const { return engine::Time::unscaledTime() < _restUntil; }

void GrownUpsGate::Ask(std::function<void()> adultStep) {
  if (IsResting()) {
    engine::Log::Info("Grown-ups' gate resting after a wrong answer");
    return;
  }
  Seed();
  _question = NextGateQuestion(_rng);
  LocalizeManager* loc = LocalizeManager::Instance.get();
  std::optional<std::string> text;
  if (loc) text = GateQuestionText(_question, [loc](const std::string& key) { return loc->Localization(key); });
  // Without a full question the method returns before the panel opens, so the step is refused and
  // not let through.
  if (!text || !question) {
    engine::Log::Error("Grown-ups' gate has no question in this language: the step is not taken");
    return;
  }
  question->text = *text;
  _typed.clear();
  ShowTyped();
  _adultStep = std::move(adultStep);
  if (gatePannel) gatePannel->SetActive(true);
  if (gateBox) TweenMgr::DoPopupOpen(0, 1, 0.3f, gateBox->transform());
}

void GrownUpsGate::OnClickDigit(int digit) {
  if (!IsAsking()) return;
  Click();
  // A wrong digit shuts the gate at once, without waiting for OK.
  if (TypeDigit(_question, _typed, digit) == GateStep::Failed) Shut(true);
  else ShowTyped();
}

void GrownUpsGate::OnClickOk() {
  if (!IsAsking()) return;
  Click();
  if (TypeOk(_question, _typed) != GateStep::Passed) {
    Shut(true);
    return;
  }
  // The step is moved out first because Shut clears _adultStep, and it runs last so that it finds
  // the gate closed and may ask again.
  std::function<void()> step = std::move(_adultStep);
  Shut(false);
  engine::Log::Info("Grown-ups' gate passed");
  if (step) step();
}

void GrownUpsGate::OnClickAway() {
  if (!IsAsking()) return;
  Click();
  Shut(true);
}

void GrownUpsGate::Shut(bool failed) {
  _adultStep = nullptr;
  _typed.clear();
  if (gatePannel) gatePannel->SetActive(false);
  if (!failed) return;
  // Unscaled time keeps the rest running while game time is stopped: a failure at 12 s refuses
  // questions until 17 s.
  _restUntil = engine::Time::unscaledTime() + kRestSeconds;
  engine::Log::Info("Grown-ups' gate shut");
}

void GrownUpsGate::ShowTyped() {
  if (!typedText) return;
  // A place for each digit of the answer: the typed ones, then dots.
  const std::size_t digits = std::to_string(_question.answer()).size();
  std::string shown;
  for (std::size_t i = 0; i < digits; ++i) {
    if (i) shown += "  ";
    // For the answer 23 with 2 typed, the loop gives the 2, two spaces and a dot.
    shown += i < _typed.size() ? std::string(1, _typed[i]) : std::string("\xE2\x80\xA2");
  }
  typedText->text = shown;
}
