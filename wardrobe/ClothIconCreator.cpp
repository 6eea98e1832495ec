// Sections: category table, start-up, showing a category, wearing rules, all-in-one outfits,
// unlocking.
#include "wardrobe/ClothIconCreator.h"

#include <algorithm>
#include <string_view>

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/AdsManager.h"
#include "shell/IntroCanvas.h"
#include "shell/MakingMgr.h"
#include "shell/SoundMgr.h"
#include "shell/TweenMgr.h"
#include "shell/WorldMgr.h"
#include "studio/ColorButton.h"
#include "shell/LoadHandOver.h"

namespace {

using M = MENUSELECTOR;

// Doll slots touched by the rules.
constexpr int kShirt = 0, kPants = 1, kDress = 2, kShoes = 8, kAllB = 11, kAllA = 12, kBackground = 13;
// Slots remembered by an all-in-one: every slot but the background.
constexpr int kOutfitSlots = ClothIconCreator::kSlotCount - 1;

bool IsCategory(M cate) {
  const int v = static_cast<int>(cate);
  return v >= 0 && v < kWardrobeCategoryCount;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

void ClickSound() {
  if (SoundMgr* sound = SoundMgr::GetInst()) sound->OnClickSoundBtn();
}

}  // namespace

ClothIconCreator::Sprites* ClothIconCreator::IconsOf(M cate) {
  switch (cate) {
    case M::SHIRT: return &_Icon_1_Shirts;
    case M::PANTS: return &_Icon_2_Pants;
    case M::DRESS: return &_Icon_3_Dress;
    case M::HAT: return &_Icon_4_Hat;
    case M::EARING: return &_Icon_5_Earring;
    case M::GLASS: return &_Icon_6_Glass;
    case M::ARMRING: return &_Icon_7_Armring;
    case M::NECKLESS: return &_Icon_8_Neckless;
    case M::SHOSE: return &_Icon_9_Shose;
    case M::OTHER: return &_Icon_10_Other;
    case M::PET: return &_Icon_11_Pet;
    case M::ALLINONEB: return &_Icon_12_AllB;
    case M::ALLINONEA: return &_Icon_13_AllA;
    case M::CLOTHBACKGROUND: return &_Icon_14_BG;
    default: return nullptr;
  }
}

ClothIconCreator::Buttons* ClothIconCreator::ButtonsOf(M cate) {
  switch (cate) {
    case M::SHIRT: return &shirtsColorList;
    case M::PANTS: return &pantsColorList;
    case M::DRESS: return &dressColorList;
    case M::HAT: return &hatColorList;
    case M::EARING: return &earringColorList;
    case M::GLASS: return &glassColorList;
    case M::ARMRING: return &armringColorList;
    case M::NECKLESS: return &neckColorList;
    case M::SHOSE: return &shoseColorList;
    case M::OTHER: return &otherColorList;
    case M::PET: return &petColorList;
    case M::ALLINONEB: return &allBColorList;
    case M::ALLINONEA: return &allAColorList;
    case M::CLOTHBACKGROUND: return &bgColorList;
    default: return nullptr;
  }
}

const std::string* ClothIconCreator::TagOf(M cate) const {
  switch (cate) {
    case M::SHIRT: return &Tagstr_Shirts;
    case M::PANTS: return &Tagstr_Pants;
    case M::DRESS: return &Tagstr_Dress;
    case M::HAT: return &Tagstr_Hat;
    case M::EARING: return &Tagstr_Earring;
    case M::GLASS: return &Tagstr_Galss;
    case M::ARMRING: return &Tagstr_Armring;
    case M::NECKLESS: return &Tagstr_Neckless;
    case M::SHOSE: return &Tagstr_Shose;
    case M::OTHER: return &Tagstr_Other;
    case M::PET: return &Tagstr_Pet;
    case M::ALLINONEB: return &Tagstr_AllB;
    case M::ALLINONEA: return &Tagstr_AllA;
    case M::CLOTHBACKGROUND: return &Tagstr_BG;
    default: return nullptr;
  }
}

int ClothIconCreator::SlotOf(M cate) {
  // The all-in-one rows cross: B (value 12) wears slot 11, A (value 11) wears slot 12.
  switch (cate) {
    case M::ALLINONEB: return kAllB;
    case M::ALLINONEA: return kAllA;
    default: return IsCategory(cate) ? static_cast<int>(cate) : -1;
  }
}

ClothIconCreator::WearFn ClothIconCreator::WearOf(M cate) {
  switch (cate) {
    case M::SHIRT: return &ClothIconCreator::OnClickClothBtn_Shirts;
    case M::PANTS: return &ClothIconCreator::OnClickClothBtn_Pants;
    case M::DRESS: return &ClothIconCreator::OnClickClothBtn_Dress;
    case M::HAT: return &ClothIconCreator::OnClickClothBtn_Hat;
    case M::EARING: return &ClothIconCreator::OnClickClothBtn_Earring;
    case M::GLASS: return &ClothIconCreator::OnClickClothBtn_Glass;
    case M::ARMRING: return &ClothIconCreator::OnClickClothBtn_Armring;
    case M::NECKLESS: return &ClothIconCreator::OnClickClothBtn_Neckless;
    case M::SHOSE: return &ClothIconCreator::OnClickClothBtn_Shose;
    case M::OTHER: return &ClothIconCreator::OnClickClothBtn_Other;
    case M::PET: return &ClothIconCreator::OnClickClothBtn_Pet;
    case M::ALLINONEB: return &ClothIconCreator::OnClickClothBtn_ALlB;
    case M::ALLINONEA: return &ClothIconCreator::OnClickClothBtn_AllA;
    case M::CLOTHBACKGROUND: return &ClothIconCreator::OnClickClothBtn_BG;
    default: return nullptr;
  }
}

int ClothIconCreator::FreeLimit(M cate) const {
  switch (cate) {
    case M::OTHER:
    case M::ALLINONEA:
    case M::ALLINONEB: return 1;
    case M::PET: return 2;
    default: return IsCategory(cate) ? DivideLockIdx : -1;
  }
}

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

  _WorldCanvas = engine::FindObjectOfType<IntroCanvas>(true);
  _ADVbuttons.clear();
  if (_WorldCanvas && _WorldCanvas->m_ADVPannel) {
    for (engine::Button* b : _WorldCanvas->m_ADVPannel->GetComponentsInChildren<engine::Button>(true)) {
      _ADVbuttons.push_back(b);
      if (Contains(b->gameObject()->name, "Ok")) _ADVOK = b;
      if (Contains(b->gameObject()->name, "No")) _ADVNO = b;
    }
  }
  if (_ADVNO && !_noListener) {
    engine::Ref<ClothIconCreator> self(this);
    _noListener = _ADVNO->onClick.AddListener([self] {
      if (self) self->OnClick_ADV_No();
    });
  }

  LoadIcons(M::SHIRT, M::PET);
  Invoke("Init2", kInitStep, [this] { Init2(); });
}

void ClothIconCreator::Init2() {
  LoadIcons(M::ALLINONEA, M::CLOTHBACKGROUND);
  if (!_recttemp) _recttemp = GetComponent<engine::ScrollRect>();
  Invoke("SetOffLoadPannel", kInitStep, [this] { SetOffLoadPannel(); });
}

void ClothIconCreator::SetOffLoadPannel() {
  if (WorldMgr* world = WorldMgr::GetInst()) world->OnOffLoadPannel(false);
  LoadHandOver::Resume(false);
  if (AdsManager* ads = AdsManager::Instance) {
    ads->RequestBanner();
    ads->WatchAdWithAppStart();
  }
}

void ClothIconCreator::LoadIcons(M from, M to) {
  MakingMgr* mgr = MakingMgr::GetInst();
  if (!mgr) return;
  for (int v = static_cast<int>(from); v <= static_cast<int>(to); ++v) {
    if (Sprites* icons = IconsOf(static_cast<M>(v)))
      if (auto loaded = mgr->SpriteLoader_icon(static_cast<M>(v))) *icons = std::move(*loaded);
  }
}

void ClothIconCreator::OnDestroy() {
  // The dialog outlives the dressing room; take our listener off its No button.
  if (_ADVNO && _noListener) _ADVNO->onClick.RemoveListener(_noListener);
}

// ---- showing a category

engine::Transform* ClothIconCreator::Content() {
  if (!_recttemp) _recttemp = GetComponent<engine::ScrollRect>();
  if (_recttemp && _recttemp->content) return _recttemp->content.get();
  return nullptr;
}

void ClothIconCreator::AlreadyInsToll(const std::string& _tag) {
  engine::Transform* content = Content();
  if (!content) return;
  for (engine::Transform* child : content->children())
    if (child->gameObject()->CompareTag(_tag)) child->gameObject()->SetActive(true);
}

void ClothIconCreator::IconCreate(M _pick) {
  if (!IsCategory(_pick)) {
    engine::Log::Error("Don't Create Cloth Icon!!");
    return;
  }
  engine::Transform* content = Content();
  if (!content) {
    engine::Log::Error("ClothIconCreator: no scroll content for the item buttons");
    return;
  }
  const std::string& tag = *TagOf(_pick);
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
    list->push_back(cb);
    if (cb && cb->IconImg) cb->IconImg->sprite = (*icons)[i];
    auto* button = go->GetComponent<engine::Button>();
    if (!button) button = go->AddComponent<engine::Button>();
    const bool locked = IsLocked(_pick, i);
    if (locked && _lockIconPref) engine::Instantiate(_lockIconPref, go->transform());
    WireWear(button, _pick, go, i, locked, cb);
    go->tag = tag;
    go->name = tag + std::to_string(i);  // "Shirts0", "Shirts1", ...: one name per item
  }
}

void ClothIconCreator::WireWear(engine::Button* button, M cate, engine::GameObject* obj, int idx, bool isLock,
                                ColorButton* cb) {
  WearFn wear = WearOf(cate);
  if (!button || !wear) return;
  engine::Ref<ClothIconCreator> self(this);
  engine::Ref<engine::GameObject> objRef(obj);
  engine::Ref<ColorButton> cbRef(cb);
  button->onClick.AddListener([self, wear, objRef, idx, isLock, cbRef] {
    if (self) (self.get()->*wear)(objRef.get(), idx, isLock, cbRef.get());
  });
}

// ---- doll slots

bool ClothIconCreator::SlotShown(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(_Targets.size()) || !_Targets[slot]) return false;
  return _Targets[slot]->enabled();
}

void ClothIconCreator::ShowSlot(int slot, bool on) {
  if (slot < 0 || slot >= static_cast<int>(_Targets.size()) || !_Targets[slot]) return;
  _Targets[slot]->SetEnabled(on);
}

void ClothIconCreator::ShowHair(bool on) {
  if (_HairTarget) _HairTarget->SetEnabled(on);
}

std::shared_ptr<engine::Sprite> ClothIconCreator::Picture(M cate, int idx) const {
  MakingMgr* mgr = MakingMgr::GetInst();
  auto sprite = mgr ? mgr->SpriteLoader(cate, idx) : nullptr;
  if (!sprite) engine::Log::Warning("ClothIconCreator: no picture for this item");
  return sprite;
}

void ClothIconCreator::SetPicture(int slot, const std::shared_ptr<engine::Sprite>& sprite) {
  if (slot < 0 || slot >= static_cast<int>(_Targets.size()) || !_Targets[slot]) return;
  _Targets[slot]->sprite = sprite;
}

void ClothIconCreator::Highlight(ColorButton* button) {
  if (!button || !button->BGImg) return;
  button->SetSelected(true);
  TweenMgr::DoPopupOpen(0, 1, 0.3f, button->BGImg->transform());
}

// ---- wearing rules

bool ClothIconCreator::BeginWear(M cate, engine::GameObject* obj, int idx, bool isLock, ColorButton* button,
                                 bool particle) {
  ClickSound();
  if (particle && _particle) _particle->Play();
  if (Buttons* list = ButtonsOf(cate))
    for (auto& b : *list)
      if (b) b->SetSelected(false);
  if (isLock) {
    OpenUnlock(cate, obj, idx);
    return false;
  }
  return true;
}

void ClothIconCreator::WearTop(M cate, int idx, ColorButton* button) {
  auto sprite = Picture(cate, idx);
  if (!sprite) return;  // an item without a picture would show an empty frame on the doll
  if (idx > 0) Highlight(button);
  ShowTwoPiece();
  SetPicture(SlotOf(cate), sprite);
}

void ClothIconCreator::ShowTwoPiece() {
  ShowHair(true);
  ShowSlot(kShirt, true);
  ShowSlot(kPants, true);
  ShowSlot(kDress, false);
  ShowSlot(kAllB, false);
  ShowSlot(kAllA, false);
}

void ClothIconCreator::OnClickClothBtn_Shirts(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  if (BeginWear(M::SHIRT, _obj, _idx, _isLock, selectButton, true)) WearTop(M::SHIRT, _idx, selectButton);
}

void ClothIconCreator::OnClickClothBtn_Pants(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  if (BeginWear(M::PANTS, _obj, _idx, _isLock, selectButton, true)) WearTop(M::PANTS, _idx, selectButton);
}

void ClothIconCreator::OnClickClothBtn_Dress(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  if (!BeginWear(M::DRESS, _obj, _idx, _isLock, selectButton, true)) return;
  if (_idx <= 0) {
    ShowTwoPiece();
    return;
  }
  auto sprite = Picture(M::DRESS, _idx);
  if (!sprite) return;
  Highlight(selectButton);
  ShowHair(true);
  ShowSlot(kDress, true);
  ShowSlot(kShirt, false);
  ShowSlot(kPants, false);
  ShowSlot(kAllB, false);
  ShowSlot(kAllA, false);
  SetPicture(kDress, sprite);
}

void ClothIconCreator::WearAccessory(M cate, engine::GameObject* obj, int idx, bool isLock, ColorButton* button) {
  if (!BeginWear(cate, obj, idx, isLock, button, true)) return;
  auto sprite = Picture(cate, idx);
  if (!sprite) return;
  const int slot = SlotOf(cate);
  SetPicture(slot, sprite);
  if (idx > 0) {
    Highlight(button);
    ShowSlot(slot, true);
  } else {
    // Item 0 takes the accessory off, so every accessory a child puts on can come off again.
    ShowSlot(slot, false);
  }
}

void ClothIconCreator::OnClickClothBtn_Hat(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  WearAccessory(M::HAT, _obj, _idx, _isLock, selectButton);
}
void ClothIconCreator::OnClickClothBtn_Earring(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  WearAccessory(M::EARING, _obj, _idx, _isLock, selectButton);
}
void ClothIconCreator::OnClickClothBtn_Glass(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  WearAccessory(M::GLASS, _obj, _idx, _isLock, selectButton);
}
void ClothIconCreator::OnClickClothBtn_Armring(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  WearAccessory(M::ARMRING, _obj, _idx, _isLock, selectButton);
}
void ClothIconCreator::OnClickClothBtn_Neckless(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  WearAccessory(M::NECKLESS, _obj, _idx, _isLock, selectButton);
}
void ClothIconCreator::OnClickClothBtn_Other(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  WearAccessory(M::OTHER, _obj, _idx, _isLock, selectButton);
}
void ClothIconCreator::OnClickClothBtn_Pet(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  WearAccessory(M::PET, _obj, _idx, _isLock, selectButton);
}

void ClothIconCreator::OnClickClothBtn_Shose(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  if (!BeginWear(M::SHOSE, _obj, _idx, _isLock, selectButton, true)) return;
  auto sprite = Picture(M::SHOSE, _idx);
  if (!sprite) return;
  SetPicture(kShoes, sprite);
  if (_idx <= 0) {
    ShowSlot(kShoes, false);
    return;
  }
  Highlight(selectButton);
  if (SlotShown(kAllB) || SlotShown(kAllA)) {
    // Shoes end an all-in-one; the remembered outfit stays for a later all-in-one item 0.
    ShowHair(true);
    ShowSlot(kShirt, true);
    ShowSlot(kPants, true);
    ShowSlot(kAllB, false);
    ShowSlot(kAllA, false);
  }
  ShowSlot(kShoes, true);
}

// ---- all-in-one outfits

void ClothIconCreator::RememberAndHideOutfit() {
  const int n = std::min(kOutfitSlots, static_cast<int>(_Targets.size()));
  for (int j = 0; j < n; ++j) {
    if (static_cast<int>(imgEnabledList.size()) < kOutfitSlots) imgEnabledList.push_back(SlotShown(j));
    ShowSlot(j, false);
  }
}

void ClothIconCreator::RestoreOutfit() {
  ShowHair(true);
  if (static_cast<int>(imgEnabledList.size()) < kOutfitSlots) {
    ShowSlot(kShirt, true);
    ShowSlot(kPants, true);
  } else {
    for (int j = 0; j < kOutfitSlots; ++j) ShowSlot(j, imgEnabledList[j]);
  }
  imgEnabledList.clear();
  ShowSlot(kAllB, false);
  ShowSlot(kAllA, false);
}

void ClothIconCreator::WearAllInOne(M cate, engine::GameObject* obj, int idx, bool isLock, ColorButton* button) {
  if (!BeginWear(cate, obj, idx, isLock, button, true)) return;
  if (idx <= 0) {
    RestoreOutfit();
    return;
  }
  auto sprite = Picture(cate, idx);
  if (!sprite) return;
  Highlight(button);
  RememberAndHideOutfit();
  // B covers the hair with its hood; A leaves it out. Each hides the other.
  const int slot = SlotOf(cate), other = slot == kAllB ? kAllA : kAllB;
  for (int s : {kShirt, kPants, kDress, kShoes, other}) ShowSlot(s, false);
  ShowHair(cate == M::ALLINONEA);
  ShowSlot(slot, true);
  SetPicture(slot, sprite);
}

void ClothIconCreator::OnClickClothBtn_ALlB(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  WearAllInOne(M::ALLINONEB, _obj, _idx, _isLock, selectButton);
}

void ClothIconCreator::OnClickClothBtn_AllA(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  WearAllInOne(M::ALLINONEA, _obj, _idx, _isLock, selectButton);
}

void ClothIconCreator::OnClickClothBtn_BG(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton) {
  if (!BeginWear(M::CLOTHBACKGROUND, _obj, _idx, _isLock, selectButton, false)) return;
  auto sprite = Picture(M::CLOTHBACKGROUND, _idx);
  if (!sprite) return;
  Highlight(selectButton);
  SetPicture(kBackground, sprite);
  if (WorldMgr* world = WorldMgr::GetInst()) world->design.background = _idx;
}

// ---- unlocking

void ClothIconCreator::OpenUnlock(M cate, engine::GameObject* obj, int idx) {
  if (_WorldCanvas) _WorldCanvas->OnClickADVPannel(true);
  if (!_ADVOK) {
    engine::Log::Warning("ClothIconCreator: the unlock dialog has no Ok button");
    return;
  }
  _ADVOK->onClick.RemoveAllListeners();
  engine::Ref<ClothIconCreator> self(this);
  engine::Ref<engine::GameObject> objRef(obj);
  _ADVOK->onClick.AddListener([self, cate, objRef, idx] {
    if (self) self->OnClick_ADV_OK_Test(cate, objRef.get(), idx, false);
  });
}

void ClothIconCreator::ShowLoadAd() const {
  if (_WorldCanvas) _WorldCanvas->ShowLocalizedAlert("LoadAd", "LoadAd");
}

void ClothIconCreator::OnClick_ADV_OK_Test(M _menu, engine::GameObject* _obj, int _idx, bool) {
  AdsManager* ads = AdsManager::Instance;
  if (!ads) {
    engine::Log::Error("AdsManager Instance is NULL");
    ShowLoadAd();
    return;
  }
  engine::Ref<ClothIconCreator> self(this);
  engine::Ref<engine::GameObject> objRef(_obj);
  ads->WatchVideoWithGetItem([self, _menu, objRef, _idx](AdsManager::AdsCallbackState state) {
    if (!self) return;
    switch (state) {
      case AdsManager::AdsCallbackState::Loading: self->ShowLoadAd(); break;
      case AdsManager::AdsCallbackState::Success: self->Unlock(_menu, objRef.get(), _idx); break;
      case AdsManager::AdsCallbackState::Fail: break;
    }
  });
}

void ClothIconCreator::Unlock(M menu, engine::GameObject* obj, int idx) {
  ColorButton* cb = nullptr;
  engine::Button* button = nullptr;
  if (obj) {
    for (engine::Image* img : obj->GetComponentsInChildren<engine::Image>(true))
      if (Contains(img->gameObject()->name, "Rock")) img->gameObject()->SetActive(false);
    button = obj->GetComponent<engine::Button>();
    if (button) button->onClick.RemoveAllListeners();
    cb = obj->GetComponentInChildren<ColorButton>(true);
  }
  // The reward is earned: ownership is kept even if the button has gone meanwhile.
  if (WorldMgr* world = WorldMgr::GetInst()) world->SetHaveCloth(menu, idx);
  if (IsCategory(menu) && button) {
    button->onClick.RemoveAllListeners();
    WireWear(button, menu, obj, idx, false, cb);
  }
  if (_WorldCanvas) _WorldCanvas->OnClickADVPannel(false);
}

void ClothIconCreator::OnClick_ADV_No() {
  ClickSound();
  if (_WorldCanvas) _WorldCanvas->OnClickADVPannel(false);
}
