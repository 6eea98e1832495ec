/*
 * Answers the events of the side panel's animation and moves the open/hide button between the
 * panel and the slider behind it. Enabling the panel takes the button along with picture 1;
 * AnimEv_OH gives it back with picture 0 and switches the panel off. The events that fill the list
 * are passed on, to the menu for wardrobe icons and to the stage buttons for backgrounds.
 */
#include "wardrobe/SideBarAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/TweenMgr.h"
#include "studio/MakingStairBtn.h"
#include "studio/OHBtnChecker.h"
#include "wardrobe/MenuCreateor.h"
#include "shell/SlidePannel.h"

namespace {

engine::RectTransform* RectOf(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

void SetPicture(OHBtnChecker* button, const std::vector<std::shared_ptr<engine::Sprite>>& pictures, int i) {
  if (!button || i >= static_cast<int>(pictures.size())) return;
  if (auto* img = button->GetComponent<engine::Image>()) img->sprite = pictures[i];
}

}  // namespace

void SideBarAnimator::Start() {
  _Anim = GetComponent<engine::Animator>();
  // A slider set beforehand is kept. Otherwise the search for a SlidePannel starts at the parent,
  // and the direct parent serves if none is found.
  if (!_slider) {
    if (engine::GameObject* parent = gameObject()->parentObject())
      if (auto* marker = parent->GetComponentInParent<SlidePannel>()) _slider = RectOf(marker);
    if (!_slider && transform()->parent()) _slider = dynamic_cast<engine::RectTransform*>(transform()->parent());
  }
  if (!_MakingBt) _MakingBt = engine::FindObjectOfType<MakingStairBtn>(true);
  if (_MakingBt) {
    _MakingBt->SetSideBar(gameObject());
    if (_ohBtn) _MakingBt->SetOHBtn(_ohBtn->gameObject());
  }
}

void SideBarAnimator::OnEnable() {
  if (!_ohBtn) return;
  SetPicture(_ohBtn.get(), _OHBtnSp, 1);
  // The button rides on the panel's outer edge while it is open, at the height it had.
  engine::Transform* button = _ohBtn->transform();
  engine::RectTransform* panel = RectOf(this);
  // Keeping the world position gives y and z in the panel's own space, and only x is then
  // replaced. For a panel 400 wide with a centred pivot xMin is -200, so the button lands at -200
  // + kOHBtnX.
  button->SetParent(transform(), true);
  if (panel) {
    const engine::Vector3 p = button->localPosition();
    button->SetLocalPosition({panel->rect().xMin() + kOHBtnX, p.y, p.z});
  }
}

void SideBarAnimator::AnimEv_OH() {
  if (_ohBtn) {
    SetPicture(_ohBtn.get(), _OHBtnSp, 0);
    if (_slider) {
      // The button has to leave the panel before the panel is switched off, or it would vanish
      // with it and nothing could reopen the panel from there.
      _ohBtn->transform()->SetParent(_slider.get(), true);
      TweenMgr::DoLocalMoveX(kOHBtnX, kOHBtnSeconds, _ohBtn->transform());
    }
  }
  gameObject()->SetActive(false);
}

// Unlike AnimEv_OH this leaves the button where it is, so a button riding on the panel disappears
// with it.
void SideBarAnimator::AnimEV_Hide() { gameObject()->SetActive(false); }

void SideBarAnimator::AnimEv_HideCreate() {
  if (_AnimMC) _AnimMC->AnimationEv_HideCreate();
}

void SideBarAnimator::AnimEv_SelectBg() {
  // Looks again in case Start found no stage buttons; hidden ones count too.
  if (!_MakingBt) _MakingBt = engine::FindObjectOfType<MakingStairBtn>(true);
  if (_MakingBt) _MakingBt->FirstSetting_BG();
}
