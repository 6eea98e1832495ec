#pragma once
// An animation clip built by content code: property tracks with keyframes on the animated object or
// on a child found by path, and events at given times that call back into components.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator;
class GameObject;

enum class AnimatedProperty {
  LocalPositionX, LocalPositionY, LocalPositionZ,
  LocalScaleX, LocalScaleY, LocalScaleZ,
  LocalEulerX, LocalEulerY, LocalEulerZ,
  AnchoredPositionX, AnchoredPositionY,
  SizeDeltaX, SizeDeltaY,
  CanvasGroupAlpha,
  GraphicAlpha,
  Active,  // the object is active while the value is at least 0.5
};

enum class KeyInterpolation { Linear, Constant, Smooth };

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct AnimationTrack {
  std::string path;  // child path below the animator's object ("A/B"); empty: the object itself
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  std::vector<Keyframe> keys;  // sorted by time
  KeyInterpolation interpolation = KeyInterpolation::Linear;

  // Value at a time; the first or last key outside their range.
  float Evaluate(float time) const;
};

// A callback at a time of the clip: a function, or a name that the animator's object's components
// receive through IAnimationEventReceiver (like a message sent to the object).
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::function<void(Animator&)> function;
};

class IAnimationEventReceiver {
 public:
  virtual void OnAnimationEvent(const std::string& functionName) = 0;

 protected:
  ~IAnimationEventReceiver() = default;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false);

  AnimationClip& AddTrack(std::string path, AnimatedProperty property, std::initializer_list<Keyframe> keys,
                          KeyInterpolation interpolation = KeyInterpolation::Linear);
  AnimationClip& AddEvent(float time, std::string functionName);
  AnimationClip& AddEvent(float time, std::function<void(Animator&)> function);

  // Writes every track's value at a time onto the animated object and its children.
  void Sample(GameObject& root, float time) const;
};

}  // namespace engine
