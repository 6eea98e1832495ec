// The stage buttons in the dressing room: the background stage and the way back to the studio.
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
#include "shell/WorldMgr.h"
#include "studio/DownToolBar_Checker.h"
#include "studio/MakingStairBtn.h"
#include "studio/OHBtnChecker.h"
#include "wardrobe/ClothBG_Checker.h"
#include "wardrobe/ClothIconCreator.h"
#include "wardrobe/MenuCreateor.h"
#include "wardrobe/SideBarAnimator.h"

namespace {

constexpr float kBarSeconds = 0.5f;
// Anchored y positions of the bottom bar: Next slides it to -300 when the background stage opens,
// Prev back to 89 when it closes.
constexpr float kBarDown = -300;
constexpr float kBarUp = 89;
constexpr const char* kBackgroundTag = "BackGround";

engine::Animator* AnimatorOf(SideBarAnimator* side) {
  if (!side) return nullptr;
  // The animator assigned on the panel goes first; the component on the same object is the
  // fallback.
  if (side->_Anim) return side->_Anim.get();
  return side->GetComponent<engine::Animator>();
}

void SlideBar(DownToolBar_Checker* bar, float y) {
  auto* rt = bar ? dynamic_cast<engine::RectTransform*>(bar->transform()) : nullptr;
  if (!rt) {
    engine::Log::Info("NO");
    return;
  }
  // Next and Prev pressed within half a second would leave two tweens pulling y towards different
  // targets, so the running one is ended first.
  engine::Tweens::Kill(rt);
  engine::Tweens::AnchorPosY(rt, y, kBarSeconds);
}

}  // namespace

SideBarAnimator* MakingStairBtn::SideBar() {
  if (!_sideBar) _sideBar = engine::FindObjectOfType<SideBarAnimator>(true);
  return _sideBar.get();
}

void MakingStairBtn::SetSideBar(engine::GameObject* _obj) {
  _sideBar = _obj ? _obj->GetComponent<SideBarAnimator>() : nullptr;
}

// Two flags steer this. _isGoNextBG limits the lookups to once until Prev is pressed, and
// _isPrevCheck records that the background stage is open, so a second Next stops before it
// restarts the animations.
void MakingStairBtn::NextInDressingRoom() {
  if (auto* menu = engine::FindObjectOfType<MenuCreateor>(true)) menu->_activeSideBar = true;
  if (_CompleteBtn) {
    _CompleteBtn->gameObject()->SetActive(true);
    if (auto* ps = _CompleteBtn->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play(true);
  }
  ShowButton(1, false);

  if (!_isGoNextBG) {
    SideBar();
    // The background image is looked up only along with a missing bar; when _downBar is already
    // set, _BGImg keeps its value.
    if (!_downBar) {
      if (auto* bg = engine::FindObjectOfType<ClothBG_Checker>(true)) _BGImg = bg->GetComponent<engine::Image>();
      _downBar = engine::FindObjectOfType<DownToolBar_Checker>(true);
    }
    _isGoNextBG = true;
  }
  if (_isPrevCheck) return;

  if (_ohb) _ohb->gameObject()->SetActive(false);
  if (SideBarAnimator* side = SideBar()) {
    side->gameObject()->SetActive(true);
    if (auto* clother = side->GetComponentInChildren<ClothIconCreator>(true); clother && clother->_recttemp)
      clother->_recttemp->SetVerticalNormalizedPosition(1);
    // A closed panel opens straight on the background choice, so the stage always offers one.
    if (engine::Animator* anim = AnimatorOf(side)) {
      if (!anim->GetBool("isSelect")) anim->SetBool("isSelect", true);
      anim->SetTrigger("BGSelect");
    } else {
      // Without an animator the panel cannot be brought to the background choice, so it is hidden
      // again.
      side->gameObject()->SetActive(false);
    }
  }
  SlideBar(_downBar, kBarDown);
  // Set even when no side panel was found, so the next Prev closes the stage instead of leaving
  // the room.
  _isPrevCheck = true;
}

// Leaving from an open stage takes two presses. The first finds _isPrevCheck true, closes the
// stage and clears the flag; the second finds it false and goes to ReturnToStudio.
void MakingStairBtn::PrevInDressingRoom() {
  _isGoNextBG = false;
  if (!_isPrevCheck) {
    ReturnToStudio();
    return;
  }
  auto* menu = engine::FindObjectOfType<MenuCreateor>(true);
  if (menu) {
    menu->_checkPrevBtn = true;
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    if (MakingMgr* making = MakingMgr::GetInst())
      if (auto group = making->SpriteLoader(SpriteSelectorIDX::CLOTHSCENEMENU)) icons = *group;
    const auto& buttons = menu->GetBottomBtn();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
      engine::GameObject* b = buttons[i].get();
      if (!b) continue;
      if (auto* anim = b->GetComponent<engine::Animator>(); anim && anim->GetBool("isSelect")) anim->SetBool("isSelect", false);
      // Icons pair with the bottom buttons by index: with five buttons and three icons, buttons 3
      // and 4 keep their present picture.
      if (auto* image = b->GetComponent<engine::Image>(); image && i < static_cast<int>(icons.size())) image->sprite = icons[i];
    }
  }
  if (_ohb) _ohb->gameObject()->SetActive(false);
  if (engine::Animator* anim = AnimatorOf(SideBar())) {
    anim->SetTrigger("OHBtn");
    anim->SetBool("isSelect", false);
  }
  SlideBar(_downBar, kBarUp);
  // The complete button stays: it is the dressing room's only way to save, there from the start.
  _isPrevCheck = false;
}

void MakingStairBtn::FirstSetting_BG() {
  SideBarAnimator* side = SideBar();
  auto* scroll = side ? side->GetComponentInChildren<engine::ScrollRect>(true) : nullptr;
  engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  if (!content) {
    engine::Log::Warning("MakingStairBtn: the side panel has no list for the backgrounds");
    return;
  }
  // Without a template nothing could replace the wardrobe's icons, so the list is left as it is.
  if (!_isCheckPrevIns && !_BGPref_Btn) {
    engine::Log::Warning("MakingStairBtn: no background button template");
    return;
  }
  // Everything is hidden before any button is created, so new background buttons stay visible
  // while the wardrobe's icons disappear. On later calls only children with the background tag are
  // shown again.
  for (engine::Transform* child : content->children()) child->gameObject()->SetActive(false);
  if (_isCheckPrevIns) {
    for (engine::Transform* child : content->children())
      if (child->gameObject()->CompareTag(kBackgroundTag)) child->gameObject()->SetActive(true);
    return;
  }
  // Pictures and icons are replaced together, since both lists are read with the same index below.
  if (_BG_sp.empty()) {
    // Content that names no backgrounds gets the wardrobe's own.
    _BG_sp = engine::Resources::LoadAll<engine::Sprite>("Sprites/ClothScene/Cloth/14_Bg");
    if (MakingMgr* making = MakingMgr::GetInst())
      if (auto icons = making->SpriteLoader_icon(MENUSELECTOR::CLOTHBACKGROUND)) _BG_IconSP = *icons;
  }
  for (int i = 0; i < static_cast<int>(_BG_sp.size()); ++i) {
    engine::GameObject* b = engine::Instantiate(_BGPref_Btn, content);
    if (!b) continue;
    if (auto* image = b->GetComponent<engine::Image>(); image && i < static_cast<int>(_BG_IconSP.size()))
      image->sprite = _BG_IconSP[i];
    auto* button = b->GetComponent<engine::Button>();
    if (!button) button = b->AddComponent<engine::Button>();
    // The button keeps its index into _BG_sp, so it still picks the right background if an earlier
    // instantiation was skipped. The Ref makes a click do nothing once the component is gone.
    button->onClick.AddListener([self = engine::Ref<MakingStairBtn>(this), i] {
      if (MakingStairBtn* s = self.get()) s->BGBtnOnclick(i);
    });
    // The tag is how later calls tell these buttons from the wardrobe's icons in the same list.
    b->tag = kBackgroundTag;
  }
  _isCheckPrevIns = true;
}

void MakingStairBtn::BGBtnOnclick(int _idx) {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
  if (_idx < 0 || _idx >= static_cast<int>(_BG_sp.size())) return;
  if (_BGImg) _BGImg->sprite = _BG_sp[_idx];
  if (WorldMgr* world = WorldMgr::GetInst()) world->design.background = _idx;
}
