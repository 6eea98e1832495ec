#pragma once
// The wardrobe's animated side panel: its animation calls back here at the points where the icons
// are rebuilt, the panel has closed, or the background choice is reached.
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine
class MenuCreateor;
class MakingStairBtn;
class OHBtnChecker;

class SideBarAnimator : public engine::Component {
 public:
  static constexpr float kOHBtnX = -50;
  static constexpr float kOHBtnSeconds = 0.3f;

  engine::Ref<MenuCreateor> _AnimMC;  // set by the dressing room's builder, as is _ohBtn
  engine::Ref<engine::Animator> _Anim;
  engine::Ref<MakingStairBtn> _MakingBt;
  engine::Ref<OHBtnChecker> _ohBtn;
  engine::Ref<engine::RectTransform> _slider;  // the parent that carries SlidePannel
  std::vector<std::shared_ptr<engine::Sprite>> _OHBtnSp;  // [0] closed, [1] open

  void AnimEv_HideCreate();
  void AnimEv_SelectBg();
  void AnimEv_OH();
  void AnimEV_Hide();

  void Start() override;
  void OnEnable() override;
};
