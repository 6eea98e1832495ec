#pragma once
// The wardrobe's categories as one table, and the wearing rules as a function from the outfit and
// a tap to the outfit after it. No scene: the wardrobe shows what these return.
#include <array>

#include "shell/Outfit.h"
#include "shell/Vocabulary.h"

namespace wearing {

// How a category's items go on and come off.
enum class Rule {
  Top,         // shirt, pants: hair, shirt and pants show; dress and all-in-ones come off
  Dress,       // item 0 takes the dress off for shirt and pants
  Accessory,   // item 0 takes it off
  Shoes,       // an item over 0 also ends an all-in-one
  AllInOne,    // covers the outfit and remembers it; item 0 gives it back
  Background,  // a picture only; always highlighted, no particles
};

struct CategoryRow {
  MENUSELECTOR category;
  const char* tag;  // carried by the category's item buttons
  Rule rule;
  int freeLimit;    // highest item that is never locked; kDivideLock: the wardrobe's DivideLockIdx
};

inline constexpr int kDivideLock = -1;

// One row per category, in MENUSELECTOR order.
const std::array<CategoryRow, kWardrobeCategoryCount>& Table();
// The row of a category, or null for NONE or a value outside 0..13.
const CategoryRow* RowOf(MENUSELECTOR cate);

// The outfit after a tap on item idx of a category. NONE changes nothing.
Outfit Wear(const Outfit& outfit, MENUSELECTOR cate, int idx);
// Whether the tap puts the item's picture on the doll (so needs one): all but taking off a dress
// or an all-in-one.
bool SetsPicture(MENUSELECTOR cate, int idx);
// Whether the tapped button is highlighted.
bool Highlights(MENUSELECTOR cate, int idx);
// Whether the tap plays the wardrobe's particles.
bool PlaysParticles(MENUSELECTOR cate);

}  // namespace wearing
