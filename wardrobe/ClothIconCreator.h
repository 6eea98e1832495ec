#pragma once
// The wardrobe: icons of the fourteen categories, item buttons built on a category's first showing,
// lock badges, the wearing rules between categories, the all-in-one outfits and the background,
// and the unlocking of an item by a rewarded video.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "shell/Vocabulary.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class ScrollRect;
class Transform;
}  // namespace engine
class ColorButton;
class IntroCanvas;

class ClothIconCreator : public engine::Component {
 public:
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
  using Buttons = std::vector<engine::Ref<ColorButton>>;
  // A wearing operation: the tap on item _idx of a category.
  using WearFn = void (ClothIconCreator::*)(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);

  static constexpr int kSlotCount = 14;
  static constexpr float kInitStep = 0.3f;

  Sprites _Icon_1_Shirts, _Icon_2_Pants, _Icon_3_Dress, _Icon_4_Hat, _Icon_5_Earring, _Icon_6_Glass,
      _Icon_7_Armring, _Icon_8_Neckless, _Icon_9_Shose, _Icon_10_Other, _Icon_11_Pet, _Icon_12_AllB,
      _Icon_13_AllA, _Icon_14_BG;

  Buttons shirtsColorList, pantsColorList, dressColorList, hatColorList, earringColorList, glassColorList,
      armringColorList, neckColorList, shoseColorList, otherColorList, petColorList, allBColorList,
      allAColorList, bgColorList;

  std::shared_ptr<engine::Prefab> _clothMenu_Pref;  // item button of every category but the background
  std::shared_ptr<engine::Prefab> _BGColor_Pref;    // background button

  std::string Tagstr_Shirts = "Shirts", Tagstr_Pants = "Pants", Tagstr_Dress = "Dress", Tagstr_Hat = "Hat",
              Tagstr_Earring = "Earring", Tagstr_Galss = "Glass", Tagstr_Armring = "Armring",
              Tagstr_Neckless = "Neckless", Tagstr_Shose = "Shose", Tagstr_Other = "Other", Tagstr_Pet = "Pet",
              Tagstr_AllB = "AllB", Tagstr_AllA = "AllA", Tagstr_BG = "BG_Icon";

  engine::Ref<engine::ScrollRect> _recttemp;
  std::vector<engine::Ref<engine::Image>> _Targets;  // the doll's 14 slot images
  engine::Ref<engine::Image> _HairTarget;
  int DivideLockIdx = 4;
  std::shared_ptr<engine::Prefab> _lockIconPref;  // lock badge; its name contains "Rock"
  engine::Ref<IntroCanvas> _WorldCanvas;
  std::vector<engine::Ref<engine::Button>> _ADVbuttons;
  engine::Ref<engine::Button> _ADVOK;
  engine::Ref<engine::Button> _ADVNO;
  engine::Ref<engine::ParticleSystem> _particle;
  std::vector<bool> imgEnabledList;

  // Start-up: dialog buttons, first icon batch; the rest and the loading panel follow on timers.
  void Init();
  void Init2();
  void SetOffLoadPannel();
  // Shows the buttons of one category, creating them on its first showing.
  void IconCreate(MENUSELECTOR _pick);
  // Shows every child of the scroll content that carries the tag.
  void AlreadyInsToll(const std::string& _tag);

  void OnClickClothBtn_Shirts(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_Pants(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_Dress(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_Hat(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_Earring(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_Glass(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_Armring(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_Neckless(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_Shose(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_Other(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_Pet(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_ALlB(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_AllA(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  void OnClickClothBtn_BG(engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);

  // The unlock dialog's buttons.
  void OnClick_ADV_OK_Test(MENUSELECTOR _menu, engine::GameObject* _obj, int _idx, bool _isLock);
  void OnClick_ADV_No();

  // Per-category table; null / empty / -1 for NONE or a value outside 0..13.
  Sprites* IconsOf(MENUSELECTOR cate);
  Buttons* ButtonsOf(MENUSELECTOR cate);
  const std::string* TagOf(MENUSELECTOR cate) const;
  static int SlotOf(MENUSELECTOR cate);
  static WearFn WearOf(MENUSELECTOR cate);
  // Highest item index that is never locked.
  int FreeLimit(MENUSELECTOR cate) const;
  // Locked: above the free limit and not owned.
  bool IsLocked(MENUSELECTOR cate, int idx) const;

  void OnDestroy() override;

 private:
  bool BeginWear(MENUSELECTOR cate, engine::GameObject* obj, int idx, bool isLock, ColorButton* button, bool particle);
  void OpenUnlock(MENUSELECTOR cate, engine::GameObject* obj, int idx);
  void Highlight(ColorButton* button);
  void ShowSlot(int slot, bool on);
  bool SlotShown(int slot) const;
  void ShowHair(bool on);
  std::shared_ptr<engine::Sprite> Picture(MENUSELECTOR cate, int idx) const;
  void SetPicture(int slot, const std::shared_ptr<engine::Sprite>& sprite);
  void WearTop(MENUSELECTOR cate, int idx, ColorButton* button);
  engine::Transform* Content();
  void ShowLoadAd() const;
  void Unlock(MENUSELECTOR menu, engine::GameObject* obj, int idx);
  void RememberAndHideOutfit();
  void RestoreOutfit();
  void WireWear(engine::Button* button, MENUSELECTOR cate, engine::GameObject* obj, int idx, bool isLock, ColorButton* cb);
  void WearAccessory(MENUSELECTOR cate, engine::GameObject* obj, int idx, bool isLock, ColorButton* button);
  void WearAllInOne(MENUSELECTOR cate, engine::GameObject* obj, int idx, bool isLock, ColorButton* button);
  // Hair, shirt and pants on; dress and both all-in-ones off.
  void ShowTwoPiece();
  void LoadIcons(MENUSELECTOR from, MENUSELECTOR to);

  int _noListener = 0;
};
