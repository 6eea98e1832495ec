#pragma once
// The dressing room's bar of category buttons: the selected state of each, the side panel's
// opening on a category, and the open/hide button.
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "shell/Vocabulary.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class ClothIconCreator;
class SideBarAnimator;

class MenuCreateor : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> _menuIcon;
  std::vector<std::shared_ptr<engine::Sprite>> _menuIcon_S;
  // Set by the dressing room's builder.
  engine::Ref<ClothIconCreator> _clother;
  engine::Ref<SideBarAnimator> _siedbar;
  std::shared_ptr<engine::Prefab> _IconPref;  // a category button: image and animator with "isSelect"
  engine::Ref<engine::Button> _OHBtn;
  std::vector<engine::Ref<engine::GameObject>> _buttons;  // index = MENUSELECTOR value
  MENUSELECTOR _prevSeletor = MENUSELECTOR::NONE;
  bool _activeSideBar = true;
  bool _checkPrevBtn = false;

  void OnClickBottomButton(int _idx);
  void OnClickOHBtn();
  // Empties the icon list and builds the icons of the category shown last.
  void AnimationEv_HideCreate();
  // Hides every icon in the wardrobe's list.
  void SideBar_BottonAni();
  // Unselects every category button and hides every icon.
  void DesButton();
  void SetActiveSideBar(bool _check) { _activeSideBar = _check; }
  void CheckPrev(bool _check) { _checkPrevBtn = _check; }
  const std::vector<engine::Ref<engine::GameObject>>& GetBottomBtn() const { return _buttons; }

  void Start() override;

 private:
  void SelectButton(int i, bool on);
  void HideIcons();
};
