#pragma once
// The game's fixed-ease animations for pop-ups, fades, slides and size changes. Every operation
// raises isTweening when it starts and lowers it when its tween completes; it is a plain flag, so
// with two overlapping animations the first completion lowers it. A tween's OnComplete holds one
// callback, as in the engines: setting another on a returned tween drops the one that lowers the
// flag, so callers that need a step afterwards schedule it (Invoke) instead.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

class TweenMgr {
 public:
  static inline bool isTweening = false;

  // Scale (startVal, startVal, 1), then out-back to (endVal, endVal, endVal).
  static engine::Tween DoPopupOpen(float startVal, float endVal, float time, engine::Transform* targetObj);
  // Activates the object, scale (startScale, startScale, 1), then to (endScale, endScale, endScale).
  static engine::Tween DoSizeImage(float startScale, float endScale, float time, engine::GameObject* targetObj);
  // Activates the object and fades its image's alpha from startAlpha to endAlpha.
  static engine::Tween DoFadeImage(float startAlpha, float endAlpha, float time, engine::GameObject* targetObj);
  static engine::Tween DoFadeImage(float startAlpha, float endAlpha, float time, engine::RawImage* targetObj);
  // Local x with out-quart.
  static engine::Tween DoLocalMoveX(float x, float time, engine::Transform* moveObj);
  // Anchored x with in-out-cubic.
  static engine::Tween DoLocalMoveX(float x, float time, engine::RectTransform* moveObj);
  // Local y with out-quart.
  static engine::Tween DoLocalMoveY(float y, float time, engine::Transform* moveObj);

  // Routines for the caller to run on its own object: a dimmed image (or the text as it is) fades in
  // to endVal, holds, fades out and the object is deactivated.
  static engine::Routine DoFade(float endVal, float time, engine::Ref<engine::GameObject> targetObj);
  static engine::Routine DoTextFade(float endVal, float time, engine::Ref<engine::GameObject> targetObj);
};
