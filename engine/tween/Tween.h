#pragma once
// Tweens: animate a property of a target from its value when the tween starts (after its delay) to
// an end value over a duration, with an easing curve, loops and a completion callback. Every tween
// holds a weak reference to its target and dies quietly when the target is destroyed. All tweens
// step once per frame after Update on scaled time (or unscaled time when asked); a tween created
// during a frame takes its first step in the next one.
//
//   Tweens::Scale(t, 1.0f, 0.4f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tweens::Kill(t);  // stops t's tweens where they are, without completing them
#include <array>
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Transform;

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

namespace detail {
struct TweenCore;
}

// Handle to a tween; cheap to copy. Setters return the handle for chaining and are meant for the
// moment of creation.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // Number of runs (-1: endless) and how each run after the first begins.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Step on unscaled time instead of game time.
  Tween& SetUpdate(bool ignoreTimeScale);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);

  // Stops the tween; with complete, it first jumps to its end value and runs its completion.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  bool IsActive() const;    // not killed and not completed
  bool isPlaying() const;   // active and not paused (also while waiting out its delay)
  bool IsComplete() const;
  int CompletedLoops() const;
  float Elapsed() const;    // seconds into the current run
  float duration() const;
  bool valid() const { return core_ != nullptr; }

 private:
  std::shared_ptr<detail::TweenCore> core_;
};

class Tweens {
 public:
  using Value = std::array<float, 4>;

  static Tween Scale(Transform* target, Vector3 end, float duration);
  static Tween Scale(Transform* target, float end, float duration);
  static Tween LocalMove(Transform* target, Vector3 end, float duration);
  static Tween LocalMoveX(Transform* target, float end, float duration);
  static Tween LocalMoveY(Transform* target, float end, float duration);
  static Tween LocalMoveZ(Transform* target, float end, float duration);
  static Tween Move(Transform* target, Vector3 end, float duration);
  static Tween MoveX(Transform* target, float end, float duration);
  static Tween MoveY(Transform* target, float end, float duration);
  static Tween MoveZ(Transform* target, float end, float duration);
  // Local Euler angles, interpolated per axis in degrees.
  static Tween LocalRotate(Transform* target, Vector3 endEuler, float duration);
  static Tween AnchorPos(RectTransform* target, Vector2 end, float duration);
  static Tween AnchorPosX(RectTransform* target, float end, float duration);
  static Tween AnchorPosY(RectTransform* target, float end, float duration);
  static Tween SizeDelta(RectTransform* target, Vector2 end, float duration);
  // Alpha of an image, raw image or text (its colour is kept) or of a canvas group.
  static Tween Fade(Graphic* target, float end, float duration);
  static Tween Fade(CanvasGroup* target, float end, float duration);
  static Tween ColorTo(Graphic* target, Color end, float duration);
  // Any float property; getter and setter are only called while target is alive (a null target
  // means the tween has no owner and runs until done or killed).
  static Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  // Up to four floats at once.
  static Tween To(Object* target, int dims, std::function<Value()> getter, std::function<void(const Value&)> setter,
                  Value end, float duration);

  // Stops every tween of the target (optionally completing them); returns how many.
  static int Kill(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const Object* target);
  static int activeCount();

  // Frame hook and tear-down.
  static void Step();
  static void Install();
  static void Clear();
};

}  // namespace engine
