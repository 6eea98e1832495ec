/*
 * Runs each animator's state machine: StepAll calls Step on every live, enabled animator, and Step
 * takes a transition if one is due, advances the state's clip time, samples the clip onto the
 * object and then fires the events passed. Parameters of all types share one float array, values_,
 * indexed like the parameters of bound_. bound_ can lag behind the public controller field until
 * EnsureInitialized notices the difference, so the setters, Play and Step call that first. Live()
 * holds the enabled animators, kept up to date by OnEnable and OnDisable.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<Ref<Animator>>& Live() {
  static std::vector<Ref<Animator>> v;
  return v;
}

}  // namespace

// Rebinds to the current controller and refills values_ in the order of its parameters, so an
// index from FindParameter fits both. State -1 means that no state has been entered yet;
// EnsureInitialized enters the default one later.
void Animator::ResetToDefaults() {
  bound_ = controller;
  values_.clear();
  state_ = -1;
  time_ = 0;
  if (!bound_) return;
  for (const AnimatorParameter& p : bound_->parameters) values_.push_back(p.defaultValue);
}

// A swapped controller drops all old values and the old state. The default state is clamped into
// range, so 7 with three states enters state 2; a controller without states stays at -1 and Step
// does nothing.
void Animator::EnsureInitialized() {
  if (bound_ != controller) ResetToDefaults();
  if (bound_ && state_ < 0 && !bound_->states.empty())
    EnterState(std::clamp(bound_->defaultState, 0, static_cast<int>(bound_->states.size()) - 1), 0);
}

int Animator::Param(std::string_view name, bool warn) const {
  int i = bound_ ? bound_->FindParameter(name) : -1;
  if (i < 0 && warn) Log::Warning("Animator: parameter " + std::string(name) + " does not exist");
  return i;
}

void Animator::SetBool(std::string_view name, bool value) {
  EnsureInitialized();
  if (int i = Param(name, true); i >= 0) values_[std::size_t(i)] = value ? 1.0f : 0.0f;
}
// The getters are const and do not bind: after a controller swap they read the old controller's
// values until a setter, Play or Step rebinds. An unknown name logs a warning and reads as false
// or 0.
bool Animator::GetBool(std::string_view name) const {
  int i = Param(name, true);
  return i >= 0 && std::size_t(i) < values_.size() && values_[std::size_t(i)] != 0;
}
void Animator::SetTrigger(std::string_view name) {
  EnsureInitialized();
  if (int i = Param(name, true); i >= 0) values_[std::size_t(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  EnsureInitialized();
  if (int i = Param(name, true); i >= 0) values_[std::size_t(i)] = 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  EnsureInitialized();
  if (int i = Param(name, true); i >= 0) values_[std::size_t(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
  int i = Param(name, true);
  return i >= 0 && std::size_t(i) < values_.size() ? values_[std::size_t(i)] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
// Integers are stored as floats, so they are rounded on the way out, and magnitudes above 2^24 can
// lose precision.
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }
// Asks the controller field rather than bound_, so it answers correctly before the first
// initialization and logs nothing.
bool Animator::HasParameter(std::string_view name) const { return controller && controller->FindParameter(name) >= 0; }

// state_ must be set first because StateLength reads it. Entering at 0.25 in a 4 s clip starts at
// 1 s; a state without a clip starts at 0.
void Animator::EnterState(int index, float normalizedTime) {
  state_ = index;
  time_ = normalizedTime * StateLength();
}

// An unknown name leaves the current state and its time as they were. No transition is involved,
// so conditions are not tested and triggers stay set.
void Animator::Play(std::string_view stateName, float normalizedTime) {
  EnsureInitialized();
  int i = bound_ ? bound_->FindState(stateName) : -1;
  if (i < 0) {
    Log::Warning("Animator: state " + std::string(stateName) + " does not exist");
    return;
  }
  EnterState(i, normalizedTime);
}

std::string Animator::currentStateName() const {
  if (!bound_ || state_ < 0 || std::size_t(state_) >= bound_->states.size()) return {};
  return bound_->states[std::size_t(state_)].name;
}

float Animator::StateLength() const {
  if (!bound_ || state_ < 0) return 0;
  const AnimatorState& s = bound_->states[std::size_t(state_)];
  return s.motion ? s.motion->length : 0;
}

// A state without a clip, or with one of zero length, counts as one full pass, so a transition
// with exit time 1 may leave it at once.
float Animator::normalizedTime() const {
  float len = StateLength();
  return len > 0 ? time_ / len : 1.0f;
}

// All conditions must hold, and an empty list does. A condition on an unknown parameter fails,
// which keeps its transition from being taken. Comparisons are strict: Greater 5 fails for a value
// of 5.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    int i = bound_->FindParameter(c.parameter);
    if (i < 0) return false;
    float v = values_[std::size_t(i)];
    switch (c.mode) {
      case AnimatorConditionMode::If: if (v == 0) return false; break;
      case AnimatorConditionMode::IfNot: if (v != 0) return false; break;
      case AnimatorConditionMode::Greater: if (!(v > c.threshold)) return false; break;
      case AnimatorConditionMode::Less: if (!(v < c.threshold)) return false; break;
      case AnimatorConditionMode::Equals: if (v != c.threshold) return false; break;
      case AnimatorConditionMode::NotEqual: if (v == c.threshold) return false; break;
    }
  }
  return true;
}

void Animator::FireEvents(float from, float to) {
  const AnimatorState& s = bound_->states[std::size_t(state_)];
  if (!s.motion || s.motion->events.empty()) return;
  // Holds the clip while callbacks run, since due points into its event list and a callback may
  // drop the controller that owns it.
  std::shared_ptr<AnimationClip> clip = s.motion;
  float len = clip->length;
  // Absolute event times: t + k * length for every pass k; due when in [from, to).
  std::vector<const AnimationEvent*> due;
  if (!clip->loop || len <= 0) {
    for (const AnimationEvent& e : clip->events) {
      bool atEnd = e.time >= len && from < len && to >= len;
      if ((e.time >= from && e.time < to) || atEnd) due.push_back(&e);
    }
  } else {
    // With a 2 s clip and a step from 1.8 to 2.6, passes 0 and 1 are searched; an event at 0.5
    // gives 0.5 and 2.5, and only 2.5 is due.
    int firstPass = static_cast<int>(std::floor(from / len));
    int lastPass = static_cast<int>(std::floor(to / len));
    for (int k = firstPass; k <= lastPass; ++k)
      for (const AnimationEvent& e : clip->events) {
        float t = std::clamp(e.time, 0.0f, len) + float(k) * len;
        if (t >= from && t < to) due.push_back(&e);
      }
  }
  Ref<Animator> self(this);
  for (const AnimationEvent* e : due) {
    // The previous callback may have destroyed this animator or assigned another controller; the
    // remaining events are then dropped. A callback that only calls Play does not stop them.
    if (!self || bound_ != controller) return;
    if (e->function) {
      e->function(*this);
    } else if (!e->functionName.empty()) {
      bool received = false;
      for (auto& c : gameObject()->components())
        if (c->enabled())
          if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get())) {
            r->OnAnimationEvent(e->functionName);
            received = true;
          }
      if (!received) Log::Warning("Animator: no receiver for animation event " + e->functionName);
    }
  }
}

void Animator::Step(float dt) {
  EnsureInitialized();
  if (!bound_ || state_ < 0) return;
  // At most one transition per step: any-state transitions first, then the current state's.
  float norm = normalizedTime();
  // Pass 0 looks at any-state transitions, pass 1 at those of the current state; within a pass the
  // order in which they were added decides.
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : bound_->transitions) {
      bool anyState = t.from == -1;
      if (pass == 0 ? !anyState : t.from != state_) continue;
      if (anyState && t.to == state_ && !t.canTransitionToSelf) continue;
      if (t.to < 0 || std::size_t(t.to) >= bound_->states.size()) continue;
      if (t.hasExitTime && norm < t.exitTime) continue;
      // A transition with neither exit time nor conditions is never taken.
      if (!t.hasExitTime && t.conditions.empty()) continue;
      if (!ConditionsHold(t)) continue;
      // Triggers are consumed only by the transition taken; one whose other conditions failed
      // leaves its trigger set for later steps.
      for (const AnimatorCondition& c : t.conditions) {
        int i = bound_->FindParameter(c.parameter);
        if (i >= 0 && bound_->parameters[std::size_t(i)].type == AnimatorParameterType::Trigger) values_[std::size_t(i)] = 0;
      }
      EnterState(t.to, 0);
      // The break leaves only the inner loop; this value ends the outer one too.
      pass = 2;
      break;
    }
  // Read after the transition, so a newly entered state already advances by the full dt in this
  // step.
  const AnimatorState& s = bound_->states[std::size_t(state_)];
  float from = time_;
  time_ += dt * speed * s.speed;
  std::shared_ptr<AnimationClip> clip = s.motion;
  if (clip) {
    float len = clip->length;
    float t = time_;
    // time_ itself is not wrapped, which lets normalizedTime count passes. At 2.5 s in a 1 s clip,
    // a looping clip is sampled at 0.5 and any other at 1.
    if (len > 0) t = clip->loop ? std::fmod(time_, len) : std::min(time_, len);
    clip->Sample(*gameObject(), t);
  }
  // Comes last, so callbacks see the sampled pose and nothing here touches members after a
  // callback that may destroy the animator.
  if (clip) FireEvents(from, time_);
}

void Animator::OnEnable() {
  if (!keepAnimatorStateOnDisable) ResetToDefaults();
  Live().emplace_back(this);
}

void Animator::OnDisable() {
  std::erase_if(Live(), [this](const Ref<Animator>& a) { return !a || a.get() == this; });
}

void Animator::StepAll() {
  // Iterates over a copy, because event callbacks can enable or disable animators and so change
  // Live().
  auto live = Live();
  for (auto& a : live) {
    Animator* anim = a.get();
    if (!anim || !anim->isActiveAndEnabled()) continue;
    anim->Step(anim->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
}

void Animator::Install() {
  FrameHooks::Add("engine.anim", FramePhase::PostUpdate, StepAll, [] { Live().clear(); });
}

}  // namespace engine
