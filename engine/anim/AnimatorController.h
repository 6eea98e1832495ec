#pragma once
// A state machine built by content code: parameters (bool, trigger, float, int), states that play
// clips, and transitions between states (or from any state) taken when all their conditions hold
// and, for those with an exit time, once the state has played that far. A trigger stays set until a
// transition that tests it is taken, which consumes it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> motion;  // may be empty (a state that only waits)
  float speed = 1;
};

struct AnimatorTransition {
  int from = -1;  // state index; -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // in normalised time of the source state (1 = one full pass)
  bool canTransitionToSelf = false;

  // Builders: bool true / trigger set, bool false, comparisons of floats and ints.
  AnimatorTransition& If(std::string parameter);
  AnimatorTransition& IfNot(std::string parameter);
  AnimatorTransition& Greater(std::string parameter, float threshold);
  AnimatorTransition& Less(std::string parameter, float threshold);
  AnimatorTransition& Equals(std::string parameter, float threshold);
  AnimatorTransition& NotEqual(std::string parameter, float threshold);
  AnimatorTransition& ExitTime(float normalizedTime);
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  static std::shared_ptr<AnimatorController> Create(std::string name);

  AnimatorController& AddBool(std::string parameter, bool defaultValue = false);
  AnimatorController& AddTrigger(std::string parameter);
  AnimatorController& AddFloat(std::string parameter, float defaultValue = 0);
  AnimatorController& AddInt(std::string parameter, int defaultValue = 0);
  // Adds a state; the first one added is the default state.
  int AddState(std::string stateName, std::shared_ptr<AnimationClip> motion = nullptr, float speed = 1);
  // The returned transition is valid until the next transition is added.
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);

  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameter) const;
};

}  // namespace engine
