/*
 * Maps group and wardrobe category values to resource paths and loads the sprites behind them. The
 * static path functions do the range checks and build the names; the loaders call them and touch
 * the resources only when a path comes back. The two tables are indexed directly by enum value, so
 * their row order is part of the contract with those enums.
 */
#include "shell/MakingMgr.h"

#include <array>
#include <cstdint>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// The order must follow SpriteSelectorIDX. Too few entries would still compile, leaving empty
// paths at the end, so a new group needs its path at the matching position.
constexpr std::array<std::string_view, kSpriteGroupCount> kGroups{
    MakingMgr::_ToolPath,          MakingMgr::_SkinPath,         MakingMgr::_MaksPath,
    MakingMgr::_LensPath,          MakingMgr::_EyePath,          MakingMgr::_BGPath,
    MakingMgr::_HairPaht,          MakingMgr::_UsingEyeShadowColor, MakingMgr::_EyeShadowPath,
    MakingMgr::_LipStickColor,     MakingMgr::_LipStick,         MakingMgr::_CheekPath,
    MakingMgr::_CheekColorPath,    MakingMgr::_EyeBrowPath,      MakingMgr::_EyeBrowColorPath,
    MakingMgr::_HairColorPath,     MakingMgr::_HairColorSelectorPath, MakingMgr::_ClothSceneMenuIcon_NS,
    MakingMgr::_ClothSceneMenuIcon_S, MakingMgr::_FullSkin,
};

// Keeps a category's item pattern and icon folder in one row so that they cannot drift apart. The
// digits in the constant names are not positions: index 11 holds _13_AllA_F, whose folder is
// 12_AllinOneA, and index 12 holds _12_AllB_F.
struct WardrobeRow {
  std::string_view itemPattern;
  std::string_view iconFolder;
};

// Indexed by MENUSELECTOR value.
constexpr std::array<WardrobeRow, kWardrobeCategoryCount> kWardrobe{{
    {MakingMgr::_1_Shirts_F, MakingMgr::_1_IconShirts},
    {MakingMgr::_2_Pants_F, MakingMgr::_2_IconPants},
    {MakingMgr::_3_Dress_F, MakingMgr::_3_IconDress},
    {MakingMgr::_4_Hat_F, MakingMgr::_4_Iconhat},
    {MakingMgr::_5_Earring_F, MakingMgr::_5_IconEarring},
    {MakingMgr::_6_Glass_F, MakingMgr::_6_IconGlass},
    {MakingMgr::_7_Armring_F, MakingMgr::_7_IconArmring},
    {MakingMgr::_8_Neckless_F, MakingMgr::_8_IconNeckless},
    {MakingMgr::_9_Shose_F, MakingMgr::_9_IconShose},
    {MakingMgr::_10_OtherHat_F, MakingMgr::_10Icon_OtherHat},
    {MakingMgr::_11_Pet_F, MakingMgr::_11_IconPet},
    {MakingMgr::_13_AllA_F, MakingMgr::_13_IconAllA},
    {MakingMgr::_12_AllB_F, MakingMgr::_12_IconAllB},
    {MakingMgr::_14_Bg_F, MakingMgr::_14_IconBg},
}};

constexpr std::string_view kNumberSlot = "{0:D2}";

// The one range check for the wardrobe table. The value is tested while still signed, since a
// negative one cast to size_t would become a huge index.
const WardrobeRow* RowOf(MENUSELECTOR idx) {
  const auto i = static_cast<std::int32_t>(idx);
  if (i < 0 || i >= kWardrobeCategoryCount) return nullptr;
  return &kWardrobe[static_cast<std::size_t>(i)];
}

}  // namespace

MakingMgr* MakingMgr::GetInst() { return _inst.Get("Making Manager Instance is Null"); }

void MakingMgr::Awake() { _inst.KeepFirst(this); }

std::optional<std::string_view> MakingMgr::GroupPath(SpriteSelectorIDX idx) {
  const auto i = static_cast<std::int32_t>(idx);
  if (i < 0 || i >= kSpriteGroupCount) return std::nullopt;
  return kGroups[static_cast<std::size_t>(i)];
}

std::optional<std::string_view> MakingMgr::ItemPattern(MENUSELECTOR idx) {
  const WardrobeRow* row = RowOf(idx);
  if (!row) return std::nullopt;
  return row->itemPattern;
}

std::optional<std::string_view> MakingMgr::IconFolder(MENUSELECTOR idx) {
  const WardrobeRow* row = RowOf(idx);
  if (!row) return std::nullopt;
  return row->iconFolder;
}

// 0 gives "01", 9 gives "10" and 99 gives "100". Negative numbers are not refused here (-1 gives
// "00"); ItemPath does that.
std::string MakingMgr::ItemFileName(int number) {
  // Widened so that the largest int still gets its successor.
  std::string digits = std::to_string(static_cast<std::int64_t>(number) + 1);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return digits;
}

// For the first row and number 4 the result ends in "1_Shirts/05". There is no upper limit on the
// number, as the item count is not known here.
std::optional<std::string> MakingMgr::ItemPath(MENUSELECTOR idx, int number) {
  const WardrobeRow* row = RowOf(idx);
  if (!row || number < 0) return std::nullopt;
  std::string path(row->itemPattern);
  // A pattern without the slot is returned unchanged, so each number would then lead to the same
  // path.
  if (auto at = path.find(kNumberSlot); at != std::string::npos) path.replace(at, kNumberSlot.size(), ItemFileName(number));
  return path;
}

// An empty optional means the value has no row in the table; otherwise the result is whatever
// LoadAll finds in the folder.
std::optional<SpriteList> MakingMgr::SpriteLoader(SpriteSelectorIDX _idx) const {
  auto path = GroupPath(_idx);
  if (!path) return std::nullopt;
  return engine::Resources::LoadAll<engine::Sprite>(*path);
}

std::shared_ptr<engine::Sprite> MakingMgr::SpriteLoader(MENUSELECTOR _idx, int number) const {
  auto path = ItemPath(_idx, number);
  if (!path) return nullptr;
  return engine::Resources::Load<engine::Sprite>(*path);
}

std::optional<SpriteList> MakingMgr::SpriteLoader_icon(MENUSELECTOR _idx) const {
  auto folder = IconFolder(_idx);
  if (!folder) return std::nullopt;
  return engine::Resources::LoadAll<engine::Sprite>(*folder);
}

std::string MakingMgr::GetLensPath() const { return std::string(_LensPath); }
