#pragma once
// The wardrobe: icons of the fourteen categories, item buttons built on a category's first showing,
// lock badges, and the interface work around the wearing rules (sound, particles, highlights,
// showing the outfit on the doll) and around the unlocking of an item by a rewarded video.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "shell/Design.h"
#include "shell/Outfit.h"
#include "shell/VideoUnlock.h"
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
  using M = MENUSELECTOR;

  static constexpr int kSlotCount = kWardrobeCategoryCount;
  static constexpr float kInitStep = 0.3f;

  std::shared_ptr<engine::Prefab> _clothMenu_Pref;  // item button of every category but the background
  std::shared_ptr<engine::Prefab> _BGColor_Pref;    // background button

  engine::Ref<engine::ScrollRect> _recttemp;
  std::vector<engine::Ref<engine::Image>> _Targets;  // the doll's 14 slot images, in doll-slot order
  engine::Ref<engine::Image> _HairTarget;
  int DivideLockIdx = 4;
  std::shared_ptr<engine::Prefab> _lockIconPref;  // lock badge; its name contains "Rock"
  engine::Ref<IntroCanvas> _WorldCanvas;
  VideoUnlock unlock{"ClothIconCreator: the unlock dialog has no Ok button"};  // the dialog's buttons
  engine::Ref<engine::ParticleSystem> _particle;
  // The design being dressed, whose outfit and background this wardrobe changes and shows. A
  // wardrobe without the cross-scene state keeps one of its own.
  Design& Model();
  Outfit& Worn() { return Model().outfit; }

  // Start-up: the doll in a fresh outfit, dialog buttons, first icon batch; the rest and the
  // loading panel follow on timers.
  void Init();
  void Init2();
  void SetOffLoadPannel();
  // Shows the buttons of one category, creating them on its first showing.
  void IconCreate(MENUSELECTOR _pick);
  // Shows every child of the scroll content that carries the tag.
  void AlreadyInsToll(const std::string& _tag);

  // The tap on item _idx of a category: its rule, or the unlock dialog when _isLock.
  void OnClickClothBtn(MENUSELECTOR cate, engine::GameObject* _obj, int _idx, bool _isLock, ColorButton* selectButton);
  // The wearing operations, one per category, as the scene and the menu know them.
  void OnClickClothBtn_Shirts(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::SHIRT, o, i, l, b); }
  void OnClickClothBtn_Pants(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::PANTS, o, i, l, b); }
  void OnClickClothBtn_Dress(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::DRESS, o, i, l, b); }
  void OnClickClothBtn_Hat(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::HAT, o, i, l, b); }
  void OnClickClothBtn_Earring(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::EARING, o, i, l, b); }
  void OnClickClothBtn_Glass(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::GLASS, o, i, l, b); }
  void OnClickClothBtn_Armring(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::ARMRING, o, i, l, b); }
  void OnClickClothBtn_Neckless(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::NECKLESS, o, i, l, b); }
  void OnClickClothBtn_Shose(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::SHOSE, o, i, l, b); }
  void OnClickClothBtn_Other(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::OTHER, o, i, l, b); }
  void OnClickClothBtn_Pet(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::PET, o, i, l, b); }
  void OnClickClothBtn_ALlB(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::ALLINONEB, o, i, l, b); }
  void OnClickClothBtn_AllA(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::ALLINONEA, o, i, l, b); }
  void OnClickClothBtn_BG(engine::GameObject* o, int i, bool l, ColorButton* b) { OnClickClothBtn(M::CLOTHBACKGROUND, o, i, l, b); }

  // Dresses the doll in an outfit as a whole (an opened design): shown states, hair, the pictures of
  // the items it names, and its remembered outfit, nothing of the one before.
  void Dress(const Outfit& next);

  // The unlock dialog's buttons.
  void OnClick_ADV_OK_Test(MENUSELECTOR _menu, engine::GameObject* _obj, int _idx, bool _isLock);
  void OnClick_ADV_No();

  // Per category; null / -1 for NONE or a value outside 0..13.
  Sprites* IconsOf(MENUSELECTOR cate);
  Buttons* ButtonsOf(MENUSELECTOR cate);
  const char* TagOf(MENUSELECTOR cate) const;
  static int SlotOf(MENUSELECTOR cate) { return Outfit::DollSlotOf(cate); }
  // Highest item index that is never locked.
  int FreeLimit(MENUSELECTOR cate) const;
  // Locked: above the free limit and not owned.
  bool IsLocked(MENUSELECTOR cate, int idx) const;
  // Whether the icons of the last batch are in.
  bool IconsLoaded() const { return !_icons[static_cast<int>(M::CLOTHBACKGROUND)].empty(); }

  void OnDestroy() override;

 private:
  // The rule's work on the doll: highlight, outfit, picture. False when the item has no picture.
  bool Wear(MENUSELECTOR cate, int idx, ColorButton* button);
  void ClearHighlights(MENUSELECTOR cate);
  void Highlight(ColorButton* button);
  void Show(const Outfit& next);
  std::shared_ptr<engine::Sprite> Picture(MENUSELECTOR cate, int idx) const;
  engine::Transform* Content();
  void Unlock(MENUSELECTOR menu, engine::GameObject* obj, int idx);
  void WireWear(engine::Button* button, MENUSELECTOR cate, engine::GameObject* obj, int idx, bool isLock, ColorButton* cb);
  void LoadIcons(MENUSELECTOR from, MENUSELECTOR to);

  std::array<Sprites, kWardrobeCategoryCount> _icons;
  std::array<Buttons, kWardrobeCategoryCount> _buttons;
  Design _alone;
};
