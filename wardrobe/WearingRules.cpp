/*
 * Turns a wardrobe tap into a new outfit by looking up the category's rule in a constant table and
 * switching on it. Wear edits a copy of the outfit, so the caller's stays as it was, and the
 * queries below it read the same table. The only memory between taps is imgEnabledList inside the
 * outfit: the first all-in-one fills it and item 0 of an all-in-one empties it.
 */
#include "wardrobe/WearingRules.h"

namespace wearing {
namespace {

using M = MENUSELECTOR;

constexpr std::array<CategoryRow, kWardrobeCategoryCount> kTable{{
    {M::SHIRT, "Shirts", Rule::Top, kDivideLock},
    {M::PANTS, "Pants", Rule::Top, kDivideLock},
    {M::DRESS, "Dress", Rule::Dress, kDivideLock},
    {M::HAT, "Hat", Rule::Accessory, kDivideLock},
    {M::EARING, "Earring", Rule::Accessory, kDivideLock},
    {M::GLASS, "Glass", Rule::Accessory, kDivideLock},
    {M::ARMRING, "Armring", Rule::Accessory, kDivideLock},
    {M::NECKLESS, "Neckless", Rule::Accessory, kDivideLock},
    {M::SHOSE, "Shose", Rule::Shoes, kDivideLock},
    {M::OTHER, "Other", Rule::Accessory, 1},
    {M::PET, "Pet", Rule::Accessory, 2},
    {M::ALLINONEA, "AllA", Rule::AllInOne, 1},
    {M::ALLINONEB, "AllB", Rule::AllInOne, 1},
    {M::CLOTHBACKGROUND, "BG_Icon", Rule::Background, kDivideLock},
}};

// RowOf indexes the table by enum value, so swapping the SHIRT and PANTS rows would give each the
// other's rule; this stops the build instead.
static_assert([] {
  for (int i = 0; i < kWardrobeCategoryCount; ++i)
    if (static_cast<int>(kTable[i].category) != i) return false;
  return true;
}(), "rows in MENUSELECTOR order");

bool Shown(const Outfit& o, M cate) { return o[cate].shown; }
void Show(Outfit& o, std::initializer_list<M> cates, bool on) {
  for (M c : cates) o[c].shown = on;
}

// Hair, shirt and pants on; dress and both all-in-ones off.
void TwoPiece(Outfit& o) {
  o.hairShown = true;
  Show(o, {M::SHIRT, M::PANTS}, true);
  Show(o, {M::DRESS, M::ALLINONEB, M::ALLINONEA}, false);
}

void PutOnAllInOne(Outfit& o, M cate, int idx) {
  // Only the first all-in-one remembers: a second one on top keeps the outfit from before both.
  for (int slot = 0; slot < Outfit::kRememberedSlots; ++slot) {
    WornItem& w = o[Outfit::CategoryOfSlot(slot)];
    // The flag must be saved before the next line clears it, or every slot would come back hidden.
    // With A on, tapping B finds the list full and adds nothing.
    if (static_cast<int>(o.imgEnabledList.size()) < Outfit::kRememberedSlots) o.imgEnabledList.push_back(w.shown);
    w.shown = false;
  }
  // B covers the hair with its hood; A leaves it out.
  o.hairShown = cate == M::ALLINONEA;
  // Set after the loop so that the loop cannot hide the new item.
  o[cate] = {idx, true};
}

void TakeOffAllInOne(Outfit& o) {
  o.hairShown = true;
  if (static_cast<int>(o.imgEnabledList.size()) < Outfit::kRememberedSlots) {
    Show(o, {M::SHIRT, M::PANTS}, true);
  } else {
    for (int slot = 0; slot < Outfit::kRememberedSlots; ++slot)
      o[Outfit::CategoryOfSlot(slot)].shown = o.imgEnabledList[slot];
  }
  // A list left full would make the next all-in-one keep these old flags instead of recording the
  // current outfit.
  o.imgEnabledList.clear();
  Show(o, {M::ALLINONEB, M::ALLINONEA}, false);
}

}  // namespace

const std::array<CategoryRow, kWardrobeCategoryCount>& Table() { return kTable; }

const CategoryRow* RowOf(M cate) {
  return Outfit::IsCategory(cate) ? &kTable[static_cast<int>(cate)] : nullptr;
}

Outfit Wear(const Outfit& outfit, M cate, int idx) {
  Outfit o = outfit;
  const CategoryRow* row = RowOf(cate);
  if (!row) return o;
  switch (row->rule) {
    case Rule::Top:
      TwoPiece(o);
      // No shown flag depends on idx here: shirt item 0 is still a visible shirt.
      o[cate].item = idx;
      break;
    case Rule::Dress:
      // Only visibility changes here; the dress keeps its last item number.
      if (idx <= 0) {
        TwoPiece(o);
        break;
      }
      o.hairShown = true;
      Show(o, {M::SHIRT, M::PANTS, M::ALLINONEB, M::ALLINONEA}, false);
      o[cate] = {idx, true};
      break;
    case Rule::Accessory:
      o[cate] = {idx, idx > 0};
      break;
    case Rule::Shoes:
      // Shoes end an all-in-one but leave its remembered outfit for a later all-in-one item 0.
      if (idx > 0 && (Shown(o, M::ALLINONEB) || Shown(o, M::ALLINONEA))) {
        o.hairShown = true;
        Show(o, {M::SHIRT, M::PANTS}, true);
        Show(o, {M::ALLINONEB, M::ALLINONEA}, false);
      }
      // With A shown, shoes 3 bring back shirt and pants, while shoes 0 hide only the shoes and
      // leave A on.
      o[cate] = {idx, idx > 0};
      break;
    case Rule::AllInOne:
      if (idx <= 0)
        TakeOffAllInOne(o);
      else
        PutOnAllInOne(o, cate, idx);
      break;
    case Rule::Background:
      o[cate].item = idx;
      break;
  }
  return o;
}

bool SetsPicture(M cate, int idx) {
  const CategoryRow* row = RowOf(cate);
  if (!row) return false;
  // Hat 0 and shirt 0 give true, dress 0 gives false.
  return idx > 0 || (row->rule != Rule::Dress && row->rule != Rule::AllInOne);
}

bool Highlights(M cate, int idx) {
  const CategoryRow* row = RowOf(cate);
  return row && (idx > 0 || row->rule == Rule::Background);
}

bool PlaysParticles(M cate) {
  const CategoryRow* row = RowOf(cate);
  return row && row->rule != Rule::Background;
}

}  // namespace wearing
