/*
 * Animates up to four floats at a time through getter and setter callbacks. The Tweens functions
 * build a TweenCore via Make, which puts it in the Registry and returns a Tween handle sharing it,
 * so a tween runs on even if the handle is dropped. Step, installed as a PostUpdate hook, takes a
 * core through its delay, then its runs, and at last to Finish; inactive cores then leave the
 * Registry. User callbacks may add or kill tweens meanwhile, so the loops that can call them walk
 * a copy of the Registry.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace detail {

struct TweenCore {
  using Value = Tweens::Value;
  // hasTarget tells a tween made without a target from one whose target is gone; target.get() is
  // null for both.
  Ref<Object> target;
  bool hasTarget = false;
  int dims = 1;
  std::function<Value()> get;
  std::function<void(const Value&)> set;
  // endValue is what the caller passed; Startup derives start and end from it once the delay is
  // over.
  Value endValue{}, start{}, end{};
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Unset;
  // A negative count repeats without end, and 0 counts as 1.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool unscaled = false;
  std::function<void()> onComplete, onUpdate;

  float delayElapsed = 0;
  // Time within the current run, not in total; completedLoops doubles as the index of that run.
  float position = 0;
  int completedLoops = 0;
  bool started = false;
  bool active = true;
  bool paused = false;
  bool complete = false;
  std::int64_t createdFrame = 0;
  bool createdInFrame = false;

  bool TargetAlive() const { return !hasTarget || target.get() != nullptr; }
  int runs() const { return loops == 0 ? 1 : loops; }
};

}  // namespace detail

namespace {

using detail::TweenCore;
using Value = Tweens::Value;

std::vector<std::shared_ptr<TweenCore>>& Registry() {
  static std::vector<std::shared_ptr<TweenCore>> r;
  return r;
}

// t is not clamped, since back and elastic curves go outside 0 to 1. Components past dims keep the
// value of a.
Value Lerp(const Value& a, const Value& b, float t, int dims) {
  Value out = a;
  for (int i = 0; i < dims; ++i) out[std::size_t(i)] = a[std::size_t(i)] + (b[std::size_t(i)] - a[std::size_t(i)]) * t;
  return out;
}

// The start value is read here, after the delay, so changes made to the target during the delay
// count. With start 5 and endValue 3, a relative tween ends at 8 and an absolute one at 3.
void Startup(TweenCore& t) {
  t.started = true;
  t.start = t.get();
  t.end = t.start;
  for (int i = 0; i < t.dims; ++i)
    t.end[std::size_t(i)] = t.relative ? t.start[std::size_t(i)] + t.endValue[std::size_t(i)] : t.endValue[std::size_t(i)];
}

// The value of run `run` at normalised time u; yoyo runs of odd index play backwards.
Value ValueAt(const TweenCore& t, int run, float u) {
  bool backward = t.loopType == LoopType::Yoyo && run % 2 == 1;
  float e = EaseValue(t.ease, backward ? 1 - u : u);
  return Lerp(t.start, t.end, e, t.dims);
}

Value FinalValue(const TweenCore& t) {
  // The last run of a 2-loop yoyo has index 1, plays backwards and finishes at start; with 3 loops
  // it finishes at end.
  bool backward = t.loopType == LoopType::Yoyo && (t.runs() - 1) % 2 == 1;
  return backward ? t.start : t.end;
}

void Finish(TweenCore& t) {
  t.set(FinalValue(t));
  if (t.onUpdate) t.onUpdate();
  // The flags change before onComplete, so the callback sees a finished tween and a Kill from
  // inside it does nothing.
  t.complete = true;
  t.active = false;
  if (t.onComplete) t.onComplete();
}

void Advance(TweenCore& t, float dt) {
  if (!t.started) {
    t.delayElapsed += dt;
    if (t.delayElapsed < t.delay) return;
    // Time beyond the delay goes into the first run: with a delay of 0.5 and 0.52 elapsed, the run
    // starts with 0.02.
    dt = t.delayElapsed - t.delay;
    t.delayElapsed = t.delay;
    Startup(t);
  }
  // Handled apart because the progress below divides by duration. An endless tween sets its end
  // value on each step and stays active; a finite one finishes at once.
  if (t.duration <= 0) {
    if (t.loops < 0) {
      t.set(t.end);
      return;
    }
    t.completedLoops = t.runs();
    Finish(t);
    return;
  }
  t.position += dt;
  // Frame times add up with rounding; a run that is within a hair of its end has ended.
  const float eps = t.duration * 1e-5f;
  int guard = 0;
  // A long step can cover several runs: an endless tween of 0.1 s given 0.25 s counts two runs and
  // goes on at 0.05.
  while (t.position >= t.duration - eps) {
    if (t.loops >= 0 && t.completedLoops + 1 >= t.runs()) {
      t.completedLoops = t.runs();
      t.position = t.duration;
      Finish(t);
      return;
    }
    ++t.completedLoops;
    // The tolerance can end a run slightly early, which would make this difference negative.
    t.position = std::max(0.0f, t.position - t.duration);
    if (t.loopType == LoopType::Incremental)
      for (int i = 0; i < t.dims; ++i) {
        // Both ends move by the run's change: 0 to 10 becomes 10 to 20. With 3 loops the last run
        // goes from 20 to 30, and FinalValue gives 30.
        float change = t.end[std::size_t(i)] - t.start[std::size_t(i)];
        t.start[std::size_t(i)] += change;
        t.end[std::size_t(i)] += change;
      }
    // Bounds the work when a step is huge compared with the duration; position 0 ends the loop.
    if (++guard > 100000) t.position = 0;
  }
  t.set(ValueAt(t, t.completedLoops, t.position / t.duration));
  if (t.onUpdate) t.onUpdate();
}

Tween Make(Object* target, int dims, std::function<Value()> get, std::function<void(const Value&)> set, Value end,
           float duration) {
  auto core = std::make_shared<TweenCore>();
  core->target = target;
  core->hasTarget = target != nullptr;
  core->dims = dims;
  core->get = std::move(get);
  core->set = std::move(set);
  core->endValue = end;
  core->duration = duration;
  core->createdFrame = Time::frameCount();
  // Step skips a tween made within a frame until the next frame; one made outside a frame can
  // advance at the next Step.
  core->createdInFrame = World::inFrame();
  Registry().push_back(core);
  return Tween(core);
}

Value V3(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector3 ToV3(const Value& v) { return {v[0], v[1], v[2]}; }

// The callbacks keep the raw pointer t, so Step and Kill test TargetAlive before they get to them.
template <class Get, class Put>
Tween Vec3Tween(Transform* t, Vector3 end, float duration, Get get, Put put) {
  return Make(t, 3, [t, get] { return V3(get(t)); }, [t, put](const Value& v) { put(t, ToV3(v)); }, V3(end), duration);
}

template <class Get, class Put>
Tween AxisTween(Object* target, float end, float duration, Get get, Put put) {
  return Make(target, 1, [get] { return Value{get(), 0, 0, 0}; }, [put](const Value& v) { put(v[0]); },
              Value{end, 0, 0, 0}, duration);
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = seconds > 0 ? seconds : 0;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    core_->loops = loops < 0 ? -1 : loops;
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  // Startup has used the flag by the time the tween has started, so a later change is ignored.
  if (core_ && !core_->started) core_->relative = relative;
  return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (core_) core_->unscaled = ignoreTimeScale;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (core_) core_->onUpdate = std::move(fn);
  return *this;
}

// With complete set and the target alive, the tween jumps to its final value and runs its
// callbacks, even if its delay was not over. An endless tween has no last run: it gets its end
// value, without callbacks.
void Tween::Kill(bool complete) {
  if (!core_ || !core_->active) return;
  TweenCore& t = *core_;
  t.active = false;
  if (!complete || !t.TargetAlive()) return;
  if (!t.started) Startup(t);
  if (t.loops < 0) {
    t.set(t.end);
    return;
  }
  t.active = true;
  Finish(t);
}

void Tween::Pause() {
  // Step passes over a paused tween, so its delay and position stand still and nothing is caught
  // up after Play.
  if (core_) core_->paused = true;
}
void Tween::Play() {
  if (core_) core_->paused = false;
}
bool Tween::IsActive() const { return core_ && core_->active; }
bool Tween::isPlaying() const { return core_ && core_->active && !core_->paused; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
float Tween::Elapsed() const { return core_ ? core_->position : 0; }
float Tween::duration() const { return core_ ? core_->duration : 0; }

Tween Tweens::Scale(Transform* t, Vector3 end, float duration) {
  return Vec3Tween(t, end, duration, [](Transform* x) { return x->localScale(); },
                   [](Transform* x, Vector3 v) { x->SetLocalScale(v); });
}
Tween Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }

Tween Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
  return Vec3Tween(t, end, duration, [](Transform* x) { return x->localPosition(); },
                   [](Transform* x, Vector3 v) { x->SetLocalPosition(v); });
}
Tween Tweens::LocalMoveX(Transform* t, float end, float duration) {
  // Each update reads the position afresh and writes the other two axes back unchanged, so tweens
  // on different axes can run together.
  return AxisTween(t, end, duration, [t] { return t->localPosition().x; }, [t](float v) {
    Vector3 p = t->localPosition();
    t->SetLocalPosition({v, p.y, p.z});
  });
}
Tween Tweens::LocalMoveY(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, [t] { return t->localPosition().y; }, [t](float v) {
    Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, v, p.z});
  });
}
Tween Tweens::LocalMoveZ(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, [t] { return t->localPosition().z; }, [t](float v) {
    Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, v});
  });
}
Tween Tweens::Move(Transform* t, Vector3 end, float duration) {
  return Vec3Tween(t, end, duration, [](Transform* x) { return x->position(); },
                   [](Transform* x, Vector3 v) { x->SetPosition(v); });
}
Tween Tweens::MoveX(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, [t] { return t->position().x; }, [t](float v) {
    Vector3 p = t->position();
    t->SetPosition({v, p.y, p.z});
  });
}
Tween Tweens::MoveY(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, [t] { return t->position().y; }, [t](float v) {
    Vector3 p = t->position();
    t->SetPosition({p.x, v, p.z});
  });
}
Tween Tweens::MoveZ(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, [t] { return t->position().z; }, [t](float v) {
    Vector3 p = t->position();
    t->SetPosition({p.x, p.y, v});
  });
}
// Interpolates each Euler angle by itself and looks for no shorter way round: from 350 to 10 it
// passes through 180.
Tween Tweens::LocalRotate(Transform* t, Vector3 endEuler, float duration) {
  return Vec3Tween(t, endEuler, duration, [](Transform* x) { return x->localEulerAngles(); },
                   [](Transform* x, Vector3 v) { x->SetLocalEulerAngles(v); });
}

Tween Tweens::AnchorPos(RectTransform* t, Vector2 end, float duration) {
  return Make(t, 2, [t] { Vector2 p = t->anchoredPosition(); return Value{p.x, p.y, 0, 0}; },
              [t](const Value& v) { t->SetAnchoredPosition({v[0], v[1]}); }, Value{end.x, end.y, 0, 0}, duration);
}
Tween Tweens::AnchorPosX(RectTransform* t, float end, float duration) {
  return AxisTween(t, end, duration, [t] { return t->anchoredPosition().x; },
                   [t](float v) { t->SetAnchoredPosition({v, t->anchoredPosition().y}); });
}
Tween Tweens::AnchorPosY(RectTransform* t, float end, float duration) {
  return AxisTween(t, end, duration, [t] { return t->anchoredPosition().y; },
                   [t](float v) { t->SetAnchoredPosition({t->anchoredPosition().x, v}); });
}
Tween Tweens::SizeDelta(RectTransform* t, Vector2 end, float duration) {
  return Make(t, 2, [t] { Vector2 s = t->sizeDelta(); return Value{s.x, s.y, 0, 0}; },
              [t](const Value& v) { t->SetSizeDelta({v[0], v[1]}); }, Value{end.x, end.y, 0, 0}, duration);
}

Tween Tweens::Fade(Graphic* g, float end, float duration) {
  return AxisTween(g, end, duration, [g] { return g->color.a; }, [g](float v) { g->color.a = v; });
}
Tween Tweens::Fade(CanvasGroup* g, float end, float duration) {
  return AxisTween(g, end, duration, [g] { return g->alpha; }, [g](float v) { g->alpha = v; });
}
// Alpha is included, so a Fade running on the same graphic competes with this; the one created
// later is stepped later and its alpha stays.
Tween Tweens::ColorTo(Graphic* g, Color end, float duration) {
  return Make(g, 4, [g] { return Value{g->color.r, g->color.g, g->color.b, g->color.a}; },
              [g](const Value& v) { g->color = Color{v[0], v[1], v[2], v[3]}; }, Value{end.r, end.g, end.b, end.a},
              duration);
}

// With a null target the tween runs with no lifetime check on what the callbacks use, and Kill by
// target cannot find it.
Tween Tweens::To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
  return AxisTween(target, end, duration, std::move(getter), std::move(setter));
}

Tween Tweens::To(Object* target, int dims, std::function<Value()> getter, std::function<void(const Value&)> setter,
                 Value end, float duration) {
  return Make(target, dims < 1 ? 1 : (dims > 4 ? 4 : dims), std::move(getter), std::move(setter), end, duration);
}

int Tweens::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  int n = 0;
  auto copy = Registry();
  for (auto& t : copy)
    if (t->active && t->target.get() == target) {
      Tween(t).Kill(complete);
      ++n;
    }
  return n;
}

int Tweens::KillAll(bool complete) {
  int n = 0;
  // Tweens that callbacks start during the loop are not in the copy and stay alive.
  auto copy = Registry();
  for (auto& t : copy)
    if (t->active) {
      Tween(t).Kill(complete);
      ++n;
    }
  return n;
}

bool Tweens::IsTweening(const Object* target) {
  // The extra test of target matters because a tween without a target gives null here too. Paused
  // and delayed tweens count as tweening.
  for (auto& t : Registry())
    if (t->active && t->target.get() == target && target) return true;
  return false;
}

int Tweens::activeCount() {
  int n = 0;
  for (auto& t : Registry()) n += t->active ? 1 : 0;
  return n;
}

void Tweens::Step() {
  auto copy = Registry();
  float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  for (auto& t : copy) {
    if (!t->active || t->paused) continue;
    if (!t->TargetAlive()) {
      t->active = false;
      continue;
    }
    if (t->createdInFrame && t->createdFrame == Time::frameCount()) continue;
    Advance(*t, t->unscaled ? unscaled : scaled);
  }
  // Also takes out tweens that were killed since the previous Step.
  std::erase_if(Registry(), [](const std::shared_ptr<TweenCore>& t) { return !t->active; });
}

void Tweens::Install() { FrameHooks::Add("engine.tween", FramePhase::PostUpdate, Step, Clear); }

// Drops the tweens without setting final values or running callbacks.
void Tweens::Clear() { Registry().clear(); }

}  // namespace engine
