#pragma once
// The resource catalogue: sprite groups and wardrobe items by resource path, and the loader every
// scene obtains its sprites through. One instance lives for the whole run.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "shell/Vocabulary.h"

using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

class MakingMgr : public engine::Component {
 public:
  // Group folders, one per SpriteSelectorIDX.
  static constexpr std::string_view _ToolPath = "Sprites/MakingScene/MenuHolder/ShowerTool";
  static constexpr std::string_view _SkinPath = "Sprites/MakingScene/Skin";
  static constexpr std::string_view _MaksPath = "";
  static constexpr std::string_view _LensPath = "Sprites/MakingScene/FaceHolder/EyeLensColor";
  static constexpr std::string_view _EyePath = "Sprites/MakingScene/FaceHolder/EyeLens";
  static constexpr std::string_view _BGPath = "Sprites/MakingScene/Bg";
  static constexpr std::string_view _HairPaht = "Sprites/MakingScene/noluHair";
  static constexpr std::string_view _UsingEyeShadowColor = "Sprites/MakingScene/FaceHolder/EyeShadowColor";
  static constexpr std::string_view _EyeShadowPath = "Sprites/MakingScene/FaceHolder/EyeShadow";
  static constexpr std::string_view _LipStickColor = "Sprites/MakingScene/FaceHolder/LipsColor";
  static constexpr std::string_view _LipStick = "Sprites/MakingScene/FaceHolder/Lips";
  static constexpr std::string_view _CheekPath = "Sprites/MakingScene/FaceHolder/Cheek";
  static constexpr std::string_view _CheekColorPath = "Sprites/MakingScene/FaceHolder/CheekColor";
  static constexpr std::string_view _EyeBrowPath = "Sprites/MakingScene/FaceHolder/EyeBrow";
  static constexpr std::string_view _EyeBrowColorPath = "Sprites/MakingScene/FaceHolder/EyeBrowColor";
  static constexpr std::string_view _HairColorPath = "Sprites/MakingScene/FaceHolder/Hair";
  static constexpr std::string_view _HairColorSelectorPath = "Sprites/MakingScene/FaceHolder/HairColor";
  static constexpr std::string_view _ClothSceneMenuIcon_NS = "Sprites/ClothScene/MenuIcon";
  static constexpr std::string_view _ClothSceneMenuIcon_S = "Sprites/ClothScene/MenuIconSelect";
  static constexpr std::string_view _FullSkin = "Sprites/ClothScene/FullSkin";

  // Wardrobe item patterns: "{0:D2}" stands for the item number plus one, at least two digits.
  // The two all-in-one constants carry each other's numbers; the category decides the folder.
  static constexpr std::string_view _1_Shirts_F = "Sprites/ClothScene/Cloth/1_Shirts/{0:D2}";
  static constexpr std::string_view _2_Pants_F = "Sprites/ClothScene/Cloth/2_Pants/{0:D2}";
  static constexpr std::string_view _3_Dress_F = "Sprites/ClothScene/Cloth/3_Dress/{0:D2}";
  static constexpr std::string_view _4_Hat_F = "Sprites/ClothScene/Cloth/4_Hat/{0:D2}";
  static constexpr std::string_view _5_Earring_F = "Sprites/ClothScene/Cloth/5_Earring/{0:D2}";
  static constexpr std::string_view _6_Glass_F = "Sprites/ClothScene/Cloth/6_Glass/{0:D2}";
  static constexpr std::string_view _7_Armring_F = "Sprites/ClothScene/Cloth/7_Armring/{0:D2}";
  static constexpr std::string_view _8_Neckless_F = "Sprites/ClothScene/Cloth/8_Neckless/{0:D2}";
  static constexpr std::string_view _9_Shose_F = "Sprites/ClothScene/Cloth/9_Shose/{0:D2}";
  static constexpr std::string_view _10_OtherHat_F = "Sprites/ClothScene/Cloth/10_Other/{0:D2}";
  static constexpr std::string_view _11_Pet_F = "Sprites/ClothScene/Cloth/11_Pet/{0:D2}";
  static constexpr std::string_view _13_AllA_F = "Sprites/ClothScene/Cloth/12_AllinOneA/{0:D2}";
  static constexpr std::string_view _12_AllB_F = "Sprites/ClothScene/Cloth/13_AllinOneB/{0:D2}";
  static constexpr std::string_view _14_Bg_F = "Sprites/ClothScene/Cloth/14_Bg/{0:D2}";

  // Wardrobe icon folders.
  static constexpr std::string_view _1_IconShirts = "Sprites/ClothScene/Icon/1_Shirts";
  static constexpr std::string_view _2_IconPants = "Sprites/ClothScene/Icon/2_Pants";
  static constexpr std::string_view _3_IconDress = "Sprites/ClothScene/Icon/3_Dress";
  static constexpr std::string_view _4_Iconhat = "Sprites/ClothScene/Icon/4_Hat";
  static constexpr std::string_view _5_IconEarring = "Sprites/ClothScene/Icon/5_Earring";
  static constexpr std::string_view _6_IconGlass = "Sprites/ClothScene/Icon/6_Glass";
  static constexpr std::string_view _7_IconArmring = "Sprites/ClothScene/Icon/7_Armring";
  static constexpr std::string_view _8_IconNeckless = "Sprites/ClothScene/Icon/8_Neckless";
  static constexpr std::string_view _9_IconShose = "Sprites/ClothScene/Icon/9_Shose";
  static constexpr std::string_view _10Icon_OtherHat = "Sprites/ClothScene/Icon/10_Other";
  static constexpr std::string_view _11_IconPet = "Sprites/ClothScene/Icon/11_Pet";
  static constexpr std::string_view _13_IconAllA = "Sprites/ClothScene/Icon/12_AllinOneA";
  static constexpr std::string_view _12_IconAllB = "Sprites/ClothScene/Icon/13_AllinOneB";
  static constexpr std::string_view _14_IconBg = "Sprites/ClothScene/Icon/14_Bg";

  // The registered instance; logs "Making Manager Instance is Null" and answers null when there is none.
  static MakingMgr* GetInst();

  // Every sprite of the group's folder in file-name order; null for a value outside the table.
  [[nodiscard]] std::optional<SpriteList> SpriteLoader(SpriteSelectorIDX _idx) const;
  // The item sprite `number` (zero-based) of a wardrobe category; null for NONE, an unknown
  // category, a negative number or a missing sprite.
  [[nodiscard]] std::shared_ptr<engine::Sprite> SpriteLoader(MENUSELECTOR _idx, int number) const;
  // Every icon of a wardrobe category; null for NONE or an unknown category.
  [[nodiscard]] std::optional<SpriteList> SpriteLoader_icon(MENUSELECTOR _idx) const;
  // The lens colour folder.
  [[nodiscard]] std::string GetLensPath() const;

  // The paths behind the loaders, for callers and content that need the names themselves.
  static std::optional<std::string_view> GroupPath(SpriteSelectorIDX idx);
  static std::optional<std::string_view> ItemPattern(MENUSELECTOR idx);
  static std::optional<std::string> ItemPath(MENUSELECTOR idx, int number);
  static std::optional<std::string_view> IconFolder(MENUSELECTOR idx);
  // "{0:D2}" of the item patterns: number + 1 in decimal, at least two digits.
  static std::string ItemFileName(int number);

  void Awake() override;

 private:
  static inline engine::Singleton<MakingMgr> _inst;
};
