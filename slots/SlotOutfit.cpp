/*
 * Converts between an outfit and the wardrobe entries of a saved design. ClothOf writes the
 * entries in kRecordOrder, while OutfitOf looks them up by category, so their order doesn't matter
 * on reading. The background has no entry and comes from _slotBGIdx.
 */
#include "slots/SlotOutfit.h"

#include <algorithm>

#include "slots/SlotRules.h"

namespace slotoutfit {

static_assert([] {
  std::array<bool, kWardrobeCategoryCount> seen{};
  for (MENUSELECTOR c : kRecordOrder) {
    const int v = static_cast<int>(c);
    if (v < 0 || v >= kWardrobeCategoryCount || c == MENUSELECTOR::CLOTHBACKGROUND || seen[v]) return false;
    seen[v] = true;
  }
  return true;
}(), "every doll slot but the background, once");

std::vector<ClothData> ClothOf(const Outfit& outfit) {
  std::vector<ClothData> cloth;
  cloth.reserve(kRecordOrder.size());
  // A negative item is stored as 0.
  for (MENUSELECTOR c : kRecordOrder) cloth.push_back({c, std::max(0, outfit[c].item), outfit[c].shown});
  return cloth;
}

Outfit OutfitOf(const SlotData& data, bool hairShown) {
  Outfit outfit;
  for (int v = 0; v < kWardrobeCategoryCount; ++v) {
    const auto cate = static_cast<MENUSELECTOR>(v);
    WornItem worn{0, false};
    if (cate == MENUSELECTOR::CLOTHBACKGROUND) {
      worn = {data._slotBGIdx, true};
    } else {
      // The first entry of a category wins; without one it stays at item 0, not shown.
      for (const ClothData& c : data._cloth)
        if (c._clothCate == cate) {
          worn = {c._cloth_resource_idx, c._isEnable};
          break;
        }
    }
    outfit[cate] = worn;
  }
  // A record without entries can't tell about the hair, so the caller's value stands.
  outfit.hairShown = data._cloth.empty() ? hairShown : !slotrules::HidesHair(data._cloth);
  return outfit;
}

}  // namespace slotoutfit
