// Sections: category table, start-up, showing a category, wearing, unlocking.
#include "wardrobe/ClothIconCreator.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/AdsManager.h"
#include "shell/ActionSounds.h"
#include "shell/GameMoments.h"
#include "shell/IntroCanvas.h"
#include "shell/MakingMgr.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"
#include "shell/WorldMgr.h"
#include "studio/ColorButton.h"
#include "shell/LoadHandOver.h"
#include "wardrobe/WearingRules.h"

namespace {

using M = MENUSELECTOR;

void ClickSound() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

}  // namespace

// ---- category table

ClothIconCreator::Sprites* ClothIconCreator::IconsOf(M cate) {
  // Null for a value that is no category, which would otherwise index outside the array.
  return Outfit::IsCategory(cate) ? &_icons[static_cast<int>(cate)] : nullptr;
}

ClothIconCreator::Buttons* ClothIconCreator::ButtonsOf(M cate) {
  return Outfit::IsCategory(cate) ? &_buttons[static_cast<int>(cate)] : nullptr;
}

const char* ClothIconCreator::TagOf(M cate) const {
  const wearing::CategoryRow* row = wearing::RowOf(cate);
  return row ? row->tag : nullptr;
}

// Highest free index, inclusive. A row holding kDivideLock takes its limit from DivideLockIdx, the
// others carry their own. A value that is no category gives -1, below the first item.
int ClothIconCreator::FreeLimit(M cate) const {
  const wearing::CategoryRow* row = wearing::RowOf(cate);
  if (!row) return -1;
  return row->freeLimit == wearing::kDivideLock ? DivideLockIdx : row->freeLimit;
}

// Position decides first, ownership second. With a limit of 2, item 2 is free without a lookup and
// item 3 needs to be owned; without a WorldMgr it counts as locked.
bool ClothIconCreator::IsLocked(M cate, int idx) const {
  if (idx <= FreeLimit(cate)) return false;
  WorldMgr* world = WorldMgr::GetInst();
  return !(world && world->GetHaveCloth(cate, idx));
}

// ---- start-up

void ClothIconCreator::Init() {
  engine::Resources::UnloadUnusedAssets();
  if (_Targets.size() != kSlotCount)
    engine::Log::Error("ClothIconCreator: the doll has " + std::to_string(_Targets.size()) + " of 14 slot images");

  // The doll is built as she first comes in, on the first background: the design wears that now,
  // until a load sets another.
  Show(Outfit::Fresh());
  Model().background = 0;

  _WorldCanvas = engine::FindObjectOfType<IntroCanvas>(true);
  // Callbacks here hold a Ref and test it before use, since they may run after this component has
  // gone.
  engine::Ref<ClothIconCreator> self(this);
  unlock.Connect(_WorldCanvas, [self] {
    if (self) self->OnClick_ADV_No();
  });

  LoadIcons(M::SHIRT, M::PET);
  // Start-up runs in timed steps: this first batch of icons, then Init2 with the second, then
  // SetOffLoadPannel, which lifts the loading panel. Each step schedules the next.
  Invoke("Init2", kInitStep, [this] { Init2(); });
}

void ClothIconCreator::Init2() {
  LoadIcons(M::ALLINONEA, M::CLOTHBACKGROUND);
  if (!_recttemp) _recttemp = GetComponent<engine::ScrollRect>();
  Invoke("SetOffLoadPannel", kInitStep, [this] { SetOffLoadPannel(); });
}

void ClothIconCreator::SetOffLoadPannel() {
  if (WorldMgr* world = WorldMgr::GetInst()) world->OnOffLoadPannel(false);
  GameMoments::DressingRoomEntered.Invoke();
  LoadHandOver::Resume(false);
  if (AdsManager* ads = AdsManager::Instance) {
    ads->RequestBanner();
    ads->WatchAdWithAppStart();
  }
}

void ClothIconCreator::LoadIcons(M from, M to) {
  MakingMgr* mgr = MakingMgr::GetInst();
  if (!mgr) return;
  // Walks the category values from first to last, both included, so equal arguments load a single
  // category. One whose icons cannot be had keeps the list it has.
  for (int v = static_cast<int>(from); v <= static_cast<int>(to); ++v) {
    if (Sprites* icons = IconsOf(static_cast<M>(v)))
      if (auto loaded = mgr->SpriteLoader_icon(static_cast<M>(v))) *icons = std::move(*loaded);
  }
}

void ClothIconCreator::OnDestroy() { unlock.Disconnect(); }

// ---- showing a category

engine::Transform* ClothIconCreator::Content() {
  // Looked up on demand as well as in Init2, because a category may be opened before that step has
  // run.
  if (!_recttemp) _recttemp = GetComponent<engine::ScrollRect>();
  if (_recttemp && _recttemp->content) return _recttemp->content.get();
  return nullptr;
}

// Only switches buttons on. Those of other categories are not hidden here.
void ClothIconCreator::AlreadyInsToll(const std::string& _tag) {
  engine::Transform* content = Content();
  if (!content) return;
  for (engine::Transform* child : content->children())
    if (child->gameObject()->CompareTag(_tag)) child->gameObject()->SetActive(true);
}

void ClothIconCreator::IconCreate(M _pick) {
  if (!Outfit::IsCategory(_pick)) {
    engine::Log::Error("Don't Create Cloth Icon!!");
    return;
  }
  engine::Transform* content = Content();
  if (!content) {
    engine::Log::Error("ClothIconCreator: no scroll content for the item buttons");
    return;
  }
  // The check at the top matters here: for a value without a row TagOf returns null, from which no
  // string may be built.
  const std::string tag = TagOf(_pick);
  // A single button with this tag means that the category was built earlier, so its buttons are
  // shown again. Going on would create a second set.
  for (engine::Transform* child : content->children())
    if (child->gameObject()->CompareTag(tag)) {
      AlreadyInsToll(tag);
      return;
    }

  Sprites* icons = IconsOf(_pick);
  // A category tapped before its batch has loaded loads on the spot.
  if (icons->empty()) LoadIcons(_pick, _pick);
  const auto& prefab = _pick == M::CLOTHBACKGROUND ? _BGColor_Pref : _clothMenu_Pref;
  if (!prefab) {
    engine::Log::Error("ClothIconCreator: item button template missing");
    return;
  }
  Buttons* list = ButtonsOf(_pick);
  for (int i = 0; i < static_cast<int>(icons->size()); ++i) {
    engine::GameObject* go = engine::Instantiate(prefab, content);
    if (!go) continue;
    ColorButton* cb = go->GetComponentInChildren<ColorButton>(true);
    // Added even when null, so that a button without a ColorButton does not shift the places of
    // the items after it. ClearHighlights tests for such gaps.
    list->push_back(cb);
    if (cb && cb->IconImg) cb->IconImg->sprite = (*icons)[i];
    auto* button = go->GetComponent<engine::Button>();
    if (!button) button = go->AddComponent<engine::Button>();
    // Settled once, when the button is built, and then fixed in its listener. A later change of
    // ownership does not reach this button by itself; Unlock has to take off the badge and replace
    // the listener.
    const bool locked = IsLocked(_pick, i);
    if (locked && _lockIconPref) engine::Instantiate(_lockIconPref, go->transform());
    WireWear(button, _pick, go, i, locked, cb);
    go->tag = tag;
    go->name = tag + std::to_string(i);  // "Shirts0", "Shirts1", ...: one name per item
  }
}

void ClothIconCreator::WireWear(engine::Button* button, M cate, engine::GameObject* obj, int idx, bool isLock,
                                ColorButton* cb) {
  if (!button || !Outfit::IsCategory(cate)) return;
  engine::Ref<ClothIconCreator> self(this);
  engine::Ref<engine::GameObject> objRef(obj);
  engine::Ref<ColorButton> cbRef(cb);
  button->onClick.AddListener([self, cate, objRef, idx, isLock, cbRef] {
    if (self) self->OnClickClothBtn(cate, objRef.get(), idx, isLock, cbRef.get());
  });
}

// ---- wearing

void ClothIconCreator::OnClickClothBtn(M cate, engine::GameObject* _obj, int _idx, bool _isLock,
                                       ColorButton* selectButton) {
  // Sound, particles and the clearing of highlights come before the lock is looked at, so a locked
  // item gives the same response to a tap. The doll changes only in Wear.
  if (!Outfit::IsCategory(cate)) return;
  ClickSound();
  if (wearing::PlaysParticles(cate) && _particle) _particle->Play();
  ClearHighlights(cate);
  if (_isLock) {
    engine::Ref<ClothIconCreator> self(this);
    engine::Ref<engine::GameObject> objRef(_obj);
    // Nothing is unlocked yet: the offer carries what to do if she agrees, and the item's icon for
    // the dialog, or null when the button has none.
    unlock.Offer(
        [self, cate, objRef, _idx] {
          if (self) self->OnClick_ADV_OK_Test(cate, objRef.get(), _idx, false);
        },
        selectButton && selectButton->IconImg ? selectButton->IconImg->sprite : nullptr);
    return;
  }
  Wear(cate, _idx, selectButton);
}

void ClothIconCreator::ClearHighlights(M cate) {
  if (Buttons* list = ButtonsOf(cate))
    for (auto& b : *list)
      if (b) b->SetSelected(false);
}

void ClothIconCreator::Highlight(ColorButton* button) {
  // Without a BGImg there is nothing to animate, and the button is not marked as selected either.
  if (!button || !button->BGImg) return;
  button->SetSelected(true);
  TweenMgr::DoPopupOpen(0, 1, 0.3f, button->BGImg->transform());
}

bool ClothIconCreator::Wear(M cate, int idx, ColorButton* button) {
  std::shared_ptr<engine::Sprite> sprite;
  // The picture is fetched before anything changes, so a failed lookup returns with model and doll
  // as they were. Taking off a dress or an all-in-one needs no picture and cannot fail this way.
  if (wearing::SetsPicture(cate, idx)) {
    sprite = Picture(cate, idx);
    if (!sprite) return false;  // an item without a picture would show an empty frame on the doll
  }
  if (wearing::Highlights(cate, idx)) Highlight(button);
  Design& design = Model();
  // The rule works on the model and Show brings the images into line, so the sound below is chosen
  // from the state after the tap: hat item 3 plays ItemOn, hat item 0 ItemOff.
  Show(wearing::Wear(design.outfit, cate, idx));
  ActionSounds::Play(cate == M::CLOTHBACKGROUND    ? ActionSound::Choose
                     : design.outfit[cate].shown ? ActionSound::ItemOn
                                                 : ActionSound::ItemOff);
  const int slot = SlotOf(cate);
  // Done for hidden items too: hat item 0 sets its picture although the slot has just been
  // switched off. A slot the doll does not have is skipped.
  if (sprite && slot < static_cast<int>(_Targets.size()) && _Targets[slot]) _Targets[slot]->sprite = sprite;
  if (cate == M::CLOTHBACKGROUND) design.background = idx;
  return true;
}

std::shared_ptr<engine::Sprite> ClothIconCreator::Picture(M cate, int idx) const {
  MakingMgr* mgr = MakingMgr::GetInst();
  auto sprite = mgr ? mgr->SpriteLoader(cate, idx) : nullptr;
  if (!sprite) engine::Log::Warning("ClothIconCreator: no picture for this item");
  return sprite;
}

// Falls back on a design of its own when there is no WorldMgr, so callers get a valid reference
// either way.
Design& ClothIconCreator::Model() {
  WorldMgr* world = WorldMgr::GetInst();
  return world ? world->design : _alone;
}

void ClothIconCreator::Show(const Outfit& next) {
  // With five images only slots 0 to 4 are touched. The model still takes the whole outfit at the
  // end, whatever images are there.
  const int n = std::min(kSlotCount, static_cast<int>(_Targets.size()));
  for (int slot = 0; slot < n; ++slot)
    if (_Targets[slot]) _Targets[slot]->SetEnabled(next[Outfit::CategoryOfSlot(slot)].shown);
  if (_HairTarget) _HairTarget->SetEnabled(next.hairShown);
  Worn() = next;
}

// Puts on a complete outfit without applying any rule. Hidden items get their pictures as well,
// because a later tap may show them: taking off a dress brings back the shirt and pants. A
// negative item, or one without a picture, leaves the slot's sprite alone.
void ClothIconCreator::Dress(const Outfit& next) {
  for (int v = 0; v < kWardrobeCategoryCount; ++v) {
    const M cate = static_cast<M>(v);
    const int slot = SlotOf(cate);
    if (next[cate].item < 0 || slot >= static_cast<int>(_Targets.size()) || !_Targets[slot]) continue;
    if (auto sprite = Picture(cate, next[cate].item)) _Targets[slot]->sprite = sprite;
  }
  Show(next);
}

// ---- unlocking

void ClothIconCreator::OnClick_ADV_OK_Test(M _menu, engine::GameObject* _obj, int _idx, bool) {
  engine::Ref<ClothIconCreator> self(this);
  engine::Ref<engine::GameObject> objRef(_obj);
  // The callback runs later, when the button or this component may be gone, so both are held by
  // Ref and fetched only then.
  unlock.Watch([self, _menu, objRef, _idx] {
    if (self) self->Unlock(_menu, objRef.get(), _idx);
  });
}

void ClothIconCreator::Unlock(M menu, engine::GameObject* obj, int idx) {
  VideoUnlock::Unbadge(obj);
  ColorButton* cb = obj ? obj->GetComponentInChildren<ColorButton>(true) : nullptr;
  // The reward is earned: ownership is kept even if the button has gone meanwhile.
  if (WorldMgr* world = WorldMgr::GetInst()) world->SetHaveCloth(menu, idx);
  if (Outfit::IsCategory(menu)) {
    engine::Ref<ClothIconCreator> self(this);
    engine::Ref<engine::GameObject> objRef(obj);
    engine::Ref<ColorButton> cbRef(cb);
    // The listener made with the button still says locked and would offer the video again. Its
    // replacement passes false, so later taps go straight to Wear.
    VideoUnlock::Rewire(obj, [self, menu, objRef, idx, cbRef] {
      if (self) self->OnClickClothBtn(menu, objRef.get(), idx, false, cbRef.get());
    });
  }
  unlock.Close();
  if (!Outfit::IsCategory(menu)) return;
  // What she bought goes on at once; the tap was before the video, so no second click sound.
  if (wearing::PlaysParticles(menu) && _particle) _particle->Play();
  ClearHighlights(menu);
  // Calls Wear directly, with the same particles and clearing before it as a free tap has, so the
  // purchase follows the usual rules: a shirt bought while a dress is worn replaces it.
  Wear(menu, idx, cb);
}

// The answer to a refusal, connected in Init. Nothing is stored, so the item stays locked and can
// be offered again.
void ClothIconCreator::OnClick_ADV_No() {
  ClickSound();
  unlock.Close();
}
