#pragma once
// The animated side panel holding the make-up colour panel. A category already shown is left alone;
// another one slides the panel out and in with the new buttons. The open/hide button travels with it.
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/Vocabulary.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class LensTool;
class SwapToolBoard;
class OHBtnChecker;

class SideViewObj : public engine::Component {
 public:
  engine::Ref<LensTool> _childTool_Lens;  // the colour panel among the children, found at start
  bool isAlready = false;                 // a category's buttons are shown
  CATEGORY _cate = CATEGORY::LENS;        // the category shown or to be shown
  engine::Ref<engine::GameObject> _CreamMaskSet;  // hidden whenever a category opens
  bool _isActiveSet = false;              // the side view was hidden when the category was clicked
  engine::Ref<SwapToolBoard> _ParentTarget;  // the tool board, where the open/hide button rests
  std::vector<std::shared_ptr<engine::Sprite>> _OHSprte;  // [0] closed, [1] open
  engine::Ref<OHBtnChecker> _OHBtn;

  void Awake() override;
  void Start() override;
  void OnEnable() override;

  // Opens the side view on a category (a CATEGORY value).
  void OnClickSideViewObj(int _Category);
  // Closes the side view.
  void DesClickSideViewObj();
  // Shows the buttons of _cate afresh.
  void DesReLoad();
  // Animation callback: 1 reloads the buttons, anything else shows the side view.
  void ActiveSideBar(int _test);
  // Animation callback at the end of closing: the open/hide button goes back to the tool board.
  void ResetActive();
  LensTool* _getLensTool() const;

 private:
  engine::Animator* animator() const;
  void Slide(float x);
};
