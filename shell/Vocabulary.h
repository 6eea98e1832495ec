#pragma once
// The game's shared vocabulary. The numeric values are stored in saved designs and preference keys
// ("have_cloth_{0}_{1}"), so they must never be renumbered.
#include <cstdint>

// The studio's tools.
enum class TOOLS : std::int32_t {
  SOAP = 0,
  PIMPLE = 1,
  SHOWER = 2,
  PACK = 3,
  CUCUMBLE = 4,
  CREAM = 5,
  LENS = 6,
  EYESHADOW = 7,
  LIPSTICK = 8,
  CHIK = 9,
  EYEBROW = 10,
  EYEBRUSH = 11,
  HAIR = 12,
  TOWEL = 13,
};

// The make-up painting categories.
enum class CATEGORY : std::int32_t {
  LENS = 0,
  SHADOW = 1,
  LIPSTICK = 2,
  CHEEK = 3,
  EYEBROW = 4,
};

// The wardrobe categories of the dressing room; NONE means no category.
enum class MENUSELECTOR : std::int32_t {
  SHIRT = 0,
  PANTS = 1,
  DRESS = 2,
  HAT = 3,
  EARING = 4,
  GLASS = 5,
  ARMRING = 6,
  NECKLESS = 7,
  SHOSE = 8,
  OTHER = 9,
  PET = 10,
  ALLINONEA = 11,
  ALLINONEB = 12,
  CLOTHBACKGROUND = 13,
  NONE = 14,
};

// The sprite groups of the resource catalogue; the value is the group's row in MakingMgr's table.
enum class SpriteSelectorIDX : std::int32_t {
  TOOL = 0,
  SKIN = 1,
  MASK = 2,
  LENS = 3,
  EYES = 4,
  BACKGROUND = 5,
  NOLUHAIR = 6,
  EYESHADOWCOLOR = 7,
  EYESHADOW = 8,
  LIPSTICKCOLOR = 9,
  LIPSTICK = 10,
  CHEEK = 11,
  CHEEKCOLOR = 12,
  EYEBROW = 13,
  EYEBROWCOLOR = 14,
  HAIR = 15,
  HAIRCOLOR = 16,
  CLOTHSCENEMENU = 17,
  CLOTHSCENEMENUS = 18,
  FULLSKIN = 19,
};

// Names of the lens colours.
enum class LENSCOLOR : std::int32_t {
  RED = 0,
  YELLOW = 1,
  GREEN = 2,
  BLUE = 3,
  MAGENTA = 4,
  GREY = 5,
  BROWN = 6,
};

// Number of wardrobe categories that have catalogue rows (NONE has none).
inline constexpr int kWardrobeCategoryCount = 14;
// Number of sprite groups.
inline constexpr int kSpriteGroupCount = 20;
