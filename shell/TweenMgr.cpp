/*
 * Starts the pop-up, size, fade and slide animations on the tween library and keeps the shared
 * isTweening flag in step with them. Each operation checks its target, raises the flag, sets any
 * starting value and hands Lower to the tween that ends it. The plain operations return that
 * tween, while DoFade and DoTextFade are routines that fade in, wait and pass the second half to
 * FadeOut.
 */
#include "shell/TweenMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// A plain function, so it serves both as a tween's completion callback and as the application-end
// hook.
void Lower() { TweenMgr::isTweening = false; }

// A run that ends mid-motion must not leave the next one believing a tween is playing.
[[maybe_unused]] const bool kLoweredWithApplication = (engine::ClearWithApplication(Lower), true);

// A missing target is the caller's mistake; it is logged instead of taking the frame down.
bool Check(const void* target, const char* what) {
  if (target) return true;
  engine::Log::Error(std::string("TweenMgr: ") + what);
  return false;
}

// Expects a graphic the caller has already checked. The start alpha is set before the tween is
// created, so the fade runs from startAlpha and not from whatever alpha the graphic had.
engine::Tween FadeGraphic(float startAlpha, float endAlpha, float time, engine::Graphic* graphic) {
  graphic->gameObject()->SetActive(true);
  TweenMgr::isTweening = true;
  graphic->SetAlpha(startAlpha);
  return engine::Tweens::Fade(graphic, endAlpha, time).OnComplete(Lower);
}

// The second half of DoFade and DoTextFade: after the hold, fade out and deactivate the object.
void FadeOut(float time, engine::Ref<engine::GameObject> target, engine::Graphic* graphic) {
  // The object may be destroyed during the fade, so the callback holds a Ref and tests it. The
  // flag is lowered either way.
  engine::Tweens::Fade(graphic, 0.0f, time).OnComplete([target] {
    if (target) target->SetActive(false);
    Lower();
  });
}

}  // namespace

engine::Tween TweenMgr::DoPopupOpen(float startVal, float endVal, float time, engine::Transform* targetObj) {
  // A missing target yields an empty tween and leaves the flag untouched.
  if (!Check(targetObj, "DoPopupOpen without a target")) return {};
  isTweening = true;
  targetObj->SetLocalScale({startVal, startVal, 1});
  // Out-back overshoots before it settles: opening from 0 to 1 grows slightly past 1 and then
  // comes back.
  return engine::Tweens::Scale(targetObj, endVal, time).SetEase(engine::Ease::OutBack).OnComplete(Lower);
}

engine::Tween TweenMgr::DoSizeImage(float startScale, float endScale, float time, engine::GameObject* targetObj) {
  if (!Check(targetObj, "DoSizeImage without a target")) return {};
  targetObj->SetActive(true);
  isTweening = true;
  targetObj->transform()->SetLocalScale({startScale, startScale, 1});
  return engine::Tweens::Scale(targetObj->transform(), endScale, time).OnComplete(Lower);
}

engine::Tween TweenMgr::DoFadeImage(float startAlpha, float endAlpha, float time, engine::GameObject* targetObj) {
  // No object and an object without an Image both end as null here, so one check covers the two
  // cases.
  engine::Image* image = targetObj ? targetObj->GetComponent<engine::Image>() : nullptr;
  if (!Check(image, "DoFadeImage without an image")) return {};
  return FadeGraphic(startAlpha, endAlpha, time, image);
}

engine::Tween TweenMgr::DoFadeImage(float startAlpha, float endAlpha, float time, engine::RawImage* targetObj) {
  if (!Check(targetObj, "DoFadeImage without a raw image")) return {};
  return FadeGraphic(startAlpha, endAlpha, time, targetObj);
}

engine::Tween TweenMgr::DoLocalMoveX(float x, float time, engine::Transform* moveObj) {
  if (!Check(moveObj, "DoLocalMoveX without a target")) return {};
  isTweening = true;
  return engine::Tweens::LocalMoveX(moveObj, x, time).SetEase(engine::Ease::OutQuart).OnComplete(Lower);
}

// The pointer's static type picks the overload: the same object passed as a Transform moves by
// local position with another ease.
engine::Tween TweenMgr::DoLocalMoveX(float x, float time, engine::RectTransform* moveObj) {
  if (!Check(moveObj, "DoLocalMoveX without a target")) return {};
  isTweening = true;
  return engine::Tweens::AnchorPosX(moveObj, x, time).SetEase(engine::Ease::InOutCubic).OnComplete(Lower);
}

engine::Tween TweenMgr::DoLocalMoveY(float y, float time, engine::Transform* moveObj) {
  if (!Check(moveObj, "DoLocalMoveY without a target")) return {};
  isTweening = true;
  return engine::Tweens::LocalMoveY(moveObj, y, time).SetEase(engine::Ease::OutQuart).OnComplete(Lower);
}

// The Ref is taken by value so that it lives in the routine's frame across the wait.
engine::Routine TweenMgr::DoFade(float endVal, float time, engine::Ref<engine::GameObject> targetObj) {
  engine::Ref<engine::Image> image = targetObj ? targetObj->GetComponent<engine::Image>() : nullptr;
  if (!Check(image.get(), "DoFade without an image")) co_return;
  targetObj->SetActive(true);
  isTweening = true;
  // Dark grey with alpha 0, so the fade-in starts from invisible.
  image->color = engine::Color{0.3f, 0.3f, 0.3f, 0.0f};
  // No completion callback here: the flag has to stay up through the hold until FadeOut ends.
  engine::Tweens::Fade(image.get(), endVal, time);
  // The wait covers the fade-in plus a one-second hold. With time 0.5 it lasts 1.5 s, and the
  // fade-out brings the whole run to 2.0 s.
  co_await engine::WaitForSeconds{time + 1.0f};
  // Image and object may have been destroyed during the wait, so both are tested again.
  if (image && targetObj) FadeOut(time, targetObj, image.get());
}

// Works like DoFade, but keeps the text's colour and starts from its current alpha. The hold is
// 0.8 s: with time 0.5 the fade-out begins after 1.3 s.
engine::Routine TweenMgr::DoTextFade(float endVal, float time, engine::Ref<engine::GameObject> targetObj) {
  engine::Ref<engine::Text> text = targetObj ? targetObj->GetComponent<engine::Text>() : nullptr;
  if (!Check(text.get(), "DoTextFade without a text")) co_return;
  targetObj->SetActive(true);
  isTweening = true;
  engine::Tweens::Fade(text.get(), endVal, time);
  co_await engine::WaitForSeconds{time + 0.8f};
  if (text && targetObj) FadeOut(time, targetObj, text.get());
}
