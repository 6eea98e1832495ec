#pragma once
// Plays an AnimatorController on its object. Each frame after Update it takes at most one
// transition, advances the current state's clip, writes its tracks and fires the clip's events that
// the time passed over (each once per pass through the clip). Deactivating the object resets the
// state machine and its parameters, unless keepAnimatorStateOnDisable is set.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  bool keepAnimatorStateOnDisable = false;
  bool useUnscaledTime = false;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Jumps to a state now (normalised time within it).
  void Play(std::string_view stateName, float normalizedTime = 0);
  std::string currentStateName() const;
  bool IsInState(std::string_view stateName) const { return currentStateName() == stateName; }
  // Time in the current state in passes of its clip (1.5 = half-way through the second pass).
  float normalizedTime() const;

  // One step of dt seconds (the frame hook calls this with the frame's time).
  void Step(float dt);

  void OnEnable() override;
  void OnDisable() override;

  static void StepAll();
  static void Install();

 private:
  void EnsureInitialized();
  void ResetToDefaults();
  void EnterState(int index, float normalizedTime);
  bool ConditionsHold(const AnimatorTransition& t) const;
  int Param(std::string_view name, bool warn) const;
  float StateLength() const;
  void FireEvents(float from, float to);

  std::shared_ptr<AnimatorController> bound_;  // the controller the values below belong to
  std::vector<float> values_;
  int state_ = -1;
  float time_ = 0;  // seconds in the current state
};

}  // namespace engine
