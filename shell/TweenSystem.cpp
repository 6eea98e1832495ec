/*
 * Turns the settings stored on the component into one tween. OnEnable and Start both call
 * StartAnim when isAutoStart is set, and isStart lets the first call through and stops the second.
 * StartAnim puts the object at its from-value, creates the tween for animationType and then
 * applies ease, delay and loops in one place. OnDisable clears isStart, so the next showing begins
 * afresh.
 */
#include "shell/TweenSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void TweenSystem::Awake() { rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void TweenSystem::OnEnable() {
  if (isAutoStart) StartAnim();
}

void TweenSystem::Start() {
  if (isAutoStart) StartAnim();
}

void TweenSystem::OnDisable() {
  isStart = false;
  // Kills by target, which is the transform; the fade tween targets the canvas group instead.
  engine::Tweens::Kill(transform());
}

// Shares duration, isLoop and loopType with Move, so the later call of the two decides them.
// animationType and isLocalAnchor are left alone and must be set separately.
void TweenSystem::LocalMove(engine::Vector3 from, engine::Vector3 to, float duration_, bool isLoop_,
                            engine::LoopType loopType_) {
  localMoveFrom = from;
  localMoveTo = to;
  duration = duration_;
  isLoop = isLoop_;
  loopType = loopType_;
}

void TweenSystem::Move(engine::Vector3 from, engine::Vector3 to, float duration_, bool isLoop_,
                       engine::LoopType loopType_) {
  moveFrom = from;
  moveTo = to;
  duration = duration_;
  isLoop = isLoop_;
  loopType = loopType_;
}

void TweenSystem::StartAnim() {
  if (isStart) return;
  isStart = true;

  engine::Tween tween;
  engine::Transform* t = transform();
  switch (animationType) {
    case AnimationType::LocalMove:
      if (isLocalAnchor) {
        if (!rectTransform) {
          engine::Log::Error("TweenSystem: " + gameObject()->name + " has no UI rectangle to move");
          return;
        }
        // Anchored positions are two-dimensional, so the z of both move values is ignored.
        rectTransform->SetAnchoredPosition({localMoveFrom.x, localMoveFrom.y});
        tween = engine::Tweens::AnchorPos(rectTransform.get(), {localMoveTo.x, localMoveTo.y}, duration);
      } else {
        t->SetLocalPosition(localMoveFrom);
        tween = engine::Tweens::LocalMove(t, localMoveTo, duration);
      }
      break;
    case AnimationType::Move:
      t->SetPosition(moveFrom);
      tween = engine::Tweens::Move(t, moveTo, duration);
      break;
    case AnimationType::Scale:
      t->SetLocalScale(scaleFrom);
      tween = engine::Tweens::Scale(t, scaleTo, duration);
      break;
    case AnimationType::Fade:
      if (!fadeCanvasGroup) {
        engine::Log::Error("TweenSystem: " + gameObject()->name + " has no canvas group to fade");
        return;
      }
      fadeCanvasGroup->alpha = fadeFrom;
      tween = engine::Tweens::Fade(fadeCanvasGroup.get(), fadeTo, duration);
      break;
    case AnimationType::None:
    default:
      return;
  }

  // The callback can run after this component is destroyed, so it holds a Ref and tests it instead
  // of capturing this.
  engine::Ref<TweenSystem> self = this;
  // isLoop overrides loopCount: with isLoop true and loopCount 3 the tween gets -1, which means
  // endless.
  tween.SetEase(ease)
      .SetRelative(isRelative)
      .SetDelay(delay)
      .SetLoops(isLoop ? -1 : loopCount, loopType)
      .OnComplete([self] {
        if (self) self->completeCallback.Invoke();
      });
}
