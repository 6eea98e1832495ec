#pragma once
// An animation that content configures on an object: it starts by itself when the object is shown
// (isAutoStart), and stops where it is when the object is hidden, to start again from its
// from-value the next time. A canvas-group fade belongs to the group and runs on.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class TweenSystem : public engine::Component {
 public:
  enum class AnimationType { None = 0, LocalMove = 1, Move = 2, Scale = 3, Fade = 4 };

  bool isAutoStart = false;
  bool isStart = false;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ease ease = engine::Ease::Unset;
  float duration = 1;
  float delay = 0;
  bool isRelative = false;
  bool isLoop = false;
  engine::LoopType loopType = engine::LoopType::Restart;
  int loopCount = 1;
  engine::Event<> completeCallback;
  AnimationType animationType = AnimationType::None;
  bool isLocalAnchor = false;
  engine::Vector3 localMoveFrom{}, localMoveTo{};
  engine::Vector3 moveFrom{}, moveTo{};
  engine::Vector3 scaleFrom{1, 1, 1}, scaleTo{1, 1, 1};
  engine::Ref<engine::CanvasGroup> fadeCanvasGroup;
  float fadeFrom = 0, fadeTo = 1;

  // Starts the configured animation once until the object is hidden again.
  void StartAnim();
  // Store the move settings; they start nothing.
  void LocalMove(engine::Vector3 from, engine::Vector3 to, float duration, bool isLoop, engine::LoopType loopType);
  void Move(engine::Vector3 from, engine::Vector3 to, float duration, bool isLoop, engine::LoopType loopType);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};
