/*
 * Builds one button per menu picture and keeps the lit button, the icon list and the side panel in
 * step. _prevSeletor holds the category chosen last, and AnimationEv_HideCreate builds the list
 * from it. With the panel closed a tap builds the icons at once and then opens it; with the panel
 * open a tap only fires a trigger, and the panel's animation calls for the icons later. The
 * open/hide button flips _activeSideBar, which a category tap always raises.
 */
#include "wardrobe/MenuCreateor.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/ActionSounds.h"
#include "shell/MakingMgr.h"
#include "shell/SoundMgr.h"
#include "wardrobe/ClothIconCreator.h"
#include "wardrobe/SideBarAnimator.h"

namespace {
constexpr const char* kIsSelect = "isSelect";

engine::Animator* PanelAnimator(SideBarAnimator* panel) {
  if (!panel) return nullptr;
  return panel->_Anim ? panel->_Anim.get() : panel->GetComponent<engine::Animator>();
}
}  // namespace

void MenuCreateor::Start() {
  MakingMgr* mgr = MakingMgr::GetInst();
  if (mgr)
    if (auto s = mgr->SpriteLoader(SpriteSelectorIDX::CLOTHSCENEMENUS)) _menuIcon_S = std::move(*s);
  // Init is skipped once the last icon batch is in, so a wardrobe that is already loaded isn't set
  // up a second time.
  if (_clother && !_clother->IconsLoaded()) _clother->Init();
  if (mgr)
    if (auto s = mgr->SpriteLoader(SpriteSelectorIDX::CLOTHSCENEMENU)) _menuIcon = std::move(*s);
  if (_OHBtn) {
    engine::Ref<MenuCreateor> self(this);
    _OHBtn->onClick.AddListener([self] {
      if (self) self->OnClickOHBtn();
    });
  }

  auto* scroll = GetComponent<engine::ScrollRect>();
  engine::Transform* content = transform();
  if (scroll && scroll->content) content = scroll->content.get();
  for (int i = 0; i < static_cast<int>(_menuIcon.size()); ++i) {
    engine::GameObject* go = engine::Instantiate(_IconPref, content);
    if (!go) {
      engine::Log::Error("MenuCreateor: category button template missing");
      // Every further turn would fail on the same template, so the loop ends here. _buttons then
      // stays short, which SelectButton's range check allows for.
      return;
    }
    // Buttons are added in picture order, so a button's place here is also its picture's index and
    // its category's number.
    _buttons.push_back(go);
    if (auto* img = go->GetComponent<engine::Image>()) img->sprite = _menuIcon[i];
    auto* button = go->GetComponent<engine::Button>();
    if (!button) button = go->AddComponent<engine::Button>();
    engine::Ref<MenuCreateor> self(this);
    button->onClick.AddListener([self, i] {
      if (self) self->OnClickBottomButton(i);
    });
  }
}

// An index out of range or a destroyed button is ignored. If the picture set is too short, the
// animator state still changes and the old picture stays: with 10 selected pictures, button 12 is
// selected but looks as before.
void MenuCreateor::SelectButton(int i, bool on) {
  if (i < 0 || i >= static_cast<int>(_buttons.size()) || !_buttons[i]) return;
  engine::GameObject* go = _buttons[i].get();
  if (auto* anim = go->GetComponent<engine::Animator>()) anim->SetBool(kIsSelect, on);
  const auto& pictures = on ? _menuIcon_S : _menuIcon;
  if (auto* img = go->GetComponent<engine::Image>(); img && i < static_cast<int>(pictures.size()))
    img->sprite = pictures[i];
}

void MenuCreateor::OnClickBottomButton(int _idx) {
  _activeSideBar = true;
  if (_siedbar) _siedbar->gameObject()->SetActive(true);
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
  // The number becomes a MENUSELECTOR only after this test; -1 and 14 both end here, with
  // _prevSeletor unchanged.
  if (_idx < 0 || _idx >= kWardrobeCategoryCount) {
    engine::Log::Error("Don't Create Cloth Icon!!");
    return;
  }
  engine::Animator* panel = PanelAnimator(_siedbar);
  // A repeated tap normally rebuilds nothing. The exception is _checkPrevBtn, raised when the
  // background stage closes: it lets one repeat through to the full selection and is lowered on
  // the way.
  if (static_cast<MENUSELECTOR>(_idx) == _prevSeletor) {
    if (!_checkPrevBtn) {
      // A panel closed by the open/hide button comes back on its category rather than staying
      // out of view.
      if (panel && !panel->GetBool(kIsSelect)) {
        if (_OHBtn) _OHBtn->gameObject()->SetActive(true);
        panel->SetBool(kIsSelect, true);
      }
      return;
    }
    _checkPrevBtn = false;
  }
  if (_OHBtn) _OHBtn->gameObject()->SetActive(true);

  if (panel && panel->GetBool(kIsSelect)) {
    // The panel is still in view here, so only the lit buttons are cleared and the old icons stay
    // until the animation replaces them.
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
      if (!_buttons[i]) continue;
      auto* anim = _buttons[i]->GetComponent<engine::Animator>();
      if (anim && anim->GetBool(kIsSelect)) SelectButton(i, false);
    }
    SelectButton(_idx, true);
    // Has to be set before the trigger, since the animation's event reads it to know which icons
    // to build.
    _prevSeletor = static_cast<MENUSELECTOR>(_idx);
    // The panel's animation builds the new icons while it is out of view.
    panel->SetTrigger("SelectTrigger");
    return;
  }
  // Clearing comes before selecting, or the new button would be put out with the rest. The icons
  // are built before isSelect goes up, so the panel comes in already filled.
  DesButton();
  SelectButton(_idx, true);
  _prevSeletor = static_cast<MENUSELECTOR>(_idx);
  AnimationEv_HideCreate();
  if (panel) panel->SetBool(kIsSelect, true);
  ActionSounds::Play(ActionSound::BoardSlide);
}

// Also fills _recttemp on first use, which AnimationEv_HideCreate relies on when it scrolls to the
// top straight after.
void MenuCreateor::HideIcons() {
  if (!_clother) return;
  if (!_clother->_recttemp) _clother->_recttemp = _clother->GetComponent<engine::ScrollRect>();
  auto& scroll = _clother->_recttemp;
  if (!scroll || !scroll->content) return;
  for (engine::Transform* child : scroll->content->children()) child->gameObject()->SetActive(false);
}

void MenuCreateor::AnimationEv_HideCreate() {
  HideIcons();
  if (!_clother) return;
  if (_clother->_recttemp) _clother->_recttemp->SetVerticalNormalizedPosition(1);
  _clother->IconCreate(_prevSeletor);
}

void MenuCreateor::SideBar_BottonAni() { HideIcons(); }

void MenuCreateor::DesButton() {
  for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) SelectButton(i, false);
  HideIcons();
}

// The flag flips even when there is no side panel. Closing only sends the trigger, and the panel's
// event switches its object off later; opening therefore has to switch the object on before it
// sets isSelect.
void MenuCreateor::OnClickOHBtn() {
  const bool wasOpen = _activeSideBar;
  _activeSideBar = !_activeSideBar;
  if (!_siedbar) return;
  ActionSounds::Play(ActionSound::BoardSlide);
  if (wasOpen) {
    if (engine::Animator* panel = PanelAnimator(_siedbar)) panel->SetTrigger("OHBtn");
  } else {
    _siedbar->gameObject()->SetActive(true);
    if (engine::Animator* panel = PanelAnimator(_siedbar)) panel->SetBool(kIsSelect, true);
  }
}
