/*
 * Builds the data that an Animator runs on: parameters, states and transitions go into vectors and
 * refer to each other by index or by name. State names are resolved to indices when a transition
 * is added, so both states must exist by then. Parameter names in conditions are looked up only
 * while the animator steps. The builder methods return references so that calls can be chained.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

// The parameter name is not checked here; a misspelt one makes the condition fail on every step.
// If and IfNot do not use the threshold, hence the 0.
AnimatorTransition& AnimatorTransition::If(std::string p) {
  conditions.push_back({AnimatorConditionMode::If, std::move(p), 0});
  return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string p) {
  conditions.push_back({AnimatorConditionMode::IfNot, std::move(p), 0});
  return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string p, float t) {
  conditions.push_back({AnimatorConditionMode::Greater, std::move(p), t});
  return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string p, float t) {
  conditions.push_back({AnimatorConditionMode::Less, std::move(p), t});
  return *this;
}
AnimatorTransition& AnimatorTransition::Equals(std::string p, float t) {
  conditions.push_back({AnimatorConditionMode::Equals, std::move(p), t});
  return *this;
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string p, float t) {
  conditions.push_back({AnimatorConditionMode::NotEqual, std::move(p), t});
  return *this;
}
// Sets the earliest moment, not an exact one: with 0.5 on a 2 s clip the transition may be taken
// from 1 s on, including later passes of a loop. It also lets a transition without conditions be
// taken.
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

std::shared_ptr<AnimatorController> AnimatorController::Create(std::string n) {
  auto c = std::make_shared<AnimatorController>();
  c->name = std::move(n);
  return c;
}

// Every type keeps its default as a float, the form in which the animator stores values.
AnimatorController& AnimatorController::AddBool(std::string p, bool v) {
  parameters.push_back({std::move(p), AnimatorParameterType::Bool, v ? 1.0f : 0.0f});
  return *this;
}
AnimatorController& AnimatorController::AddTrigger(std::string p) {
  parameters.push_back({std::move(p), AnimatorParameterType::Trigger, 0});
  return *this;
}
AnimatorController& AnimatorController::AddFloat(std::string p, float v) {
  parameters.push_back({std::move(p), AnimatorParameterType::Float, v});
  return *this;
}
AnimatorController& AnimatorController::AddInt(std::string p, int v) {
  parameters.push_back({std::move(p), AnimatorParameterType::Int, float(v)});
  return *this;
}

// Returns the new state's index, which also suits defaultState.
int AnimatorController::AddState(std::string stateName, std::shared_ptr<AnimationClip> motion, float speed) {
  states.push_back({std::move(stateName), std::move(motion), speed});
  return static_cast<int>(states.size()) - 1;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  int f = FindState(from), t = FindState(to);
  if (f < 0 || t < 0) Log::Error("Animator: transition between unknown states " + std::string(from) + " and " + std::string(to));
  // A transition with an unknown end never fires (its source is out of range).
  transitions.push_back({f < 0 || t < 0 ? -2 : f, t < 0 ? 0 : t, {}, false, 1, false});
  return transitions.back();
}

// An unknown target gets source -2 rather than -1; with -1 it would match every state and lead to
// state 0.
AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  int t = FindState(to);
  if (t < 0) Log::Error("Animator: transition to unknown state " + std::string(to));
  transitions.push_back({t < 0 ? -2 : -1, t < 0 ? 0 : t, {}, false, 1, false});
  return transitions.back();
}

// With duplicate names the first state added wins; -1 means not found.
int AnimatorController::FindState(std::string_view n) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view n) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
