/*
 * Opens and closes the background stage, with its state kept in flags on the MakingStairBtn that
 * is passed in. _isPrevCheck is up while the stage is open: Next raises it after starting the
 * panel's animation and sliding the bar away, and Prev lowers it after the reverse, or returns to
 * the studio if it was down. FirstSetting_BG fills the panel's list with background buttons once
 * and later only shows them again by their tag.
 */
#include "wardrobe/DressingRoomStages.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/MakingMgr.h"
#include "shell/SoundMgr.h"
#include "studio/DownToolBar_Checker.h"
#include "studio/OHBtnChecker.h"
#include "wardrobe/ClothIconCreator.h"
#include "wardrobe/MenuCreateor.h"
#include "wardrobe/SideBarAnimator.h"

namespace {

constexpr float kBarSeconds = 0.5f;
constexpr float kBarDown = -300;
constexpr float kBarUp = 89;
constexpr const char* kBackgroundTag = "BackGround";

// SideBarAnimator fills _Anim in its Start, which a panel that has not been active yet has not
// run, so the component is looked up directly in that case.
engine::Animator* AnimatorOf(SideBarAnimator* side) {
  if (!side) return nullptr;
  if (side->_Anim) return side->_Anim.get();
  return side->GetComponent<engine::Animator>();
}

// Killing the running tween lets a quick Next and Prev turn the bar round from where it stands,
// without two tweens pulling at its y. A missing bar, or one without a RectTransform, is logged
// and left alone.
void SlideBar(DownToolBar_Checker* bar, float y) {
  auto* rt = bar ? dynamic_cast<engine::RectTransform*>(bar->transform()) : nullptr;
  if (!rt) {
    engine::Log::Info("NO");
    return;
  }
  engine::Tweens::Kill(rt);
  engine::Tweens::AnchorPosY(rt, y, kBarSeconds);
}

// The dressing room's builder hands the stage buttons its side panel, category bar and background.
SideBarAnimator* SideBar(MakingStairBtn& s) { return s._sideBar.get(); }

}  // namespace

// A null panel, or one without a SideBarAnimator, clears the reference; Next and Prev then skip
// the panel and still move the bar.
void DressingRoomStages::SetSideBar(MakingStairBtn& s, engine::GameObject* panel) {
  s._sideBar = panel ? panel->GetComponent<SideBarAnimator>() : nullptr;
}

void DressingRoomStages::Next(MakingStairBtn& s) {
  if (MenuCreateor* menu = _menu.get()) menu->_activeSideBar = true;
  if (s._CompleteBtn) {
    s._CompleteBtn->gameObject()->SetActive(true);
    if (auto* ps = s._CompleteBtn->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play(true);
  }
  s.ShowButton(1, false);

  s._isGoNextBG = true;
  // What stands above runs on each press; what follows runs once per opening. A second press would
  // otherwise fire BGSelect again and scroll the list back to the top.
  if (s._isPrevCheck) return;

  if (s._ohb) s._ohb->gameObject()->SetActive(false);
  if (SideBarAnimator* side = SideBar(s)) {
    side->gameObject()->SetActive(true);
    if (auto* clother = side->GetComponentInChildren<ClothIconCreator>(true); clother && clother->_recttemp)
      clother->_recttemp->SetVerticalNormalizedPosition(1);
    // A closed panel opens straight on the background choice, so the stage always offers one.
    if (engine::Animator* anim = AnimatorOf(side)) {
      if (!anim->GetBool("isSelect")) anim->SetBool("isSelect", true);
      anim->SetTrigger("BGSelect");
    } else {
      // With no animator nothing would play the opening, so the panel is hidden again. The bar
      // still slides away and the stage still counts as open, which lets Prev undo it.
      side->gameObject()->SetActive(false);
    }
  }
  SlideBar(s._downBar, kBarDown);
  s._isPrevCheck = true;
}

void DressingRoomStages::Prev(MakingStairBtn& s) {
  s._isGoNextBG = false;
  if (!s._isPrevCheck) {
    s.ReturnToStudio();
    return;
  }
  if (MenuCreateor* menu = _menu.get()) {
    // Makes the menu accept a tap on the category it already remembers. If category 3 was shown
    // before the backgrounds, a tap on 3 would otherwise count as a repeat and leave its icons
    // unbuilt; with the flag up it goes through the full selection once.
    menu->_checkPrevBtn = true;
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    if (MakingMgr* making = MakingMgr::GetInst())
      if (auto group = making->SpriteLoader(SpriteSelectorIDX::CLOTHSCENEMENU)) icons = *group;
    const auto& buttons = menu->GetBottomBtn();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
      engine::GameObject* b = buttons[i].get();
      if (!b) continue;
      if (auto* anim = b->GetComponent<engine::Animator>(); anim && anim->GetBool("isSelect")) anim->SetBool("isSelect", false);
      // Buttons and pictures are matched by index. Without a MakingMgr the icon list is empty, so
      // the buttons lose their selected state but keep the picture they have.
      if (auto* image = b->GetComponent<engine::Image>(); image && i < static_cast<int>(icons.size())) image->sprite = icons[i];
    }
  }
  if (s._ohb) s._ohb->gameObject()->SetActive(false);
  if (engine::Animator* anim = AnimatorOf(SideBar(s))) {
    anim->SetTrigger("OHBtn");
    anim->SetBool("isSelect", false);
  }
  SlideBar(s._downBar, kBarUp);
  // The complete button stays: it is the dressing room's only way to save, there from the start.
  s._isPrevCheck = false;
}

// Needs a side panel with a scroll list that has content; otherwise it warns and changes nothing.
// Both checks come before the hiding, so a failed call never leaves an emptied list.
void DressingRoomStages::FirstSetting_BG(MakingStairBtn& s) {
  SideBarAnimator* side = SideBar(s);
  auto* scroll = side ? side->GetComponentInChildren<engine::ScrollRect>(true) : nullptr;
  engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!content) {
    engine::Log::Warning("MakingStairBtn: the side panel has no list for the backgrounds");
    return;
  }
  // Without a template nothing could replace the wardrobe's icons, so the list is left as it is.
  if (!s._isCheckPrevIns && !s._BGPref_Btn) {
    engine::Log::Warning("MakingStairBtn: no background button template");
    return;
  }
  // The wardrobe's item buttons share this list, so they are hidden and not destroyed; the
  // wardrobe can show them again later.
  for (engine::Transform* child : content->children()) child->gameObject()->SetActive(false);
  if (s._isCheckPrevIns) {
    for (engine::Transform* child : content->children())
      if (child->gameObject()->CompareTag(kBackgroundTag)) child->gameObject()->SetActive(true);
    return;
  }
  // The icons are loaded only together with the default backgrounds. Content that brings its own
  // backgrounds keeps its own icon list, even an empty one.
  if (s._BG_sp.empty()) {
    // Content that names no backgrounds gets the wardrobe's own.
    s._BG_sp = engine::Resources::LoadAll<engine::Sprite>("Sprites/ClothScene/Cloth/14_Bg");
    if (MakingMgr* making = MakingMgr::GetInst())
      if (auto icons = making->SpriteLoader_icon(MENUSELECTOR::CLOTHBACKGROUND)) s._BG_IconSP = *icons;
  }
  for (int i = 0; i < static_cast<int>(s._BG_sp.size()); ++i) {
    engine::GameObject* b = engine::Instantiate(s._BGPref_Btn, content);
    if (!b) continue;
    // Icons go by index: with 10 backgrounds and 8 icons, buttons 8 and 9 keep the template's
    // picture but still choose their own background.
    if (auto* image = b->GetComponent<engine::Image>(); image && i < static_cast<int>(s._BG_IconSP.size()))
      image->sprite = s._BG_IconSP[i];
    auto* button = b->GetComponent<engine::Button>();
    if (!button) button = b->AddComponent<engine::Button>();
    // The index is captured by value, so each button passes its own number. The Ref is tested at
    // the tap because the stage buttons may be gone by then.
    button->onClick.AddListener([self = engine::Ref<MakingStairBtn>(&s), i] {
      if (MakingStairBtn* stairs = self.get()) stairs->BGBtnOnclick(i);
    });
    // The tag is what the second and later calls look for; a button without it would stay hidden
    // after the first showing.
    b->tag = kBackgroundTag;
  }
  s._isCheckPrevIns = true;
}
