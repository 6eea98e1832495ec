#pragma once
// What a record says the doll wears, both ways: the record's wardrobe entries from the design's
// outfit, and the outfit an opened record dresses the doll in.
#include <array>
#include <vector>

#include "shell/Outfit.h"
#include "slots/SlotData.h"

namespace slotoutfit {

// The categories a record lists, in the order records have always listed them (the dressing room's
// slots from the skin outwards); the background is the record's own number, not an entry.
inline constexpr std::array<MENUSELECTOR, kWardrobeCategoryCount - 1> kRecordOrder{
    MENUSELECTOR::PANTS,     MENUSELECTOR::SHOSE,   MENUSELECTOR::SHIRT,   MENUSELECTOR::DRESS,
    MENUSELECTOR::ALLINONEA, MENUSELECTOR::ALLINONEB, MENUSELECTOR::NECKLESS, MENUSELECTOR::ARMRING,
    MENUSELECTOR::EARING,    MENUSELECTOR::GLASS,   MENUSELECTOR::HAT,     MENUSELECTOR::OTHER,
    MENUSELECTOR::PET};

// One entry per category of kRecordOrder. A slot without a picture of its own shows its first item.
std::vector<ClothData> ClothOf(const Outfit& outfit);

// Per category the record's first entry, or item 0 hidden; the background shows the record's
// background; the hair shows unless an all-in-one B is worn, or as hairShown for a record without
// entries. Nothing is remembered for an all-in-one: the opened design starts that memory afresh.
Outfit OutfitOf(const SlotData& data, bool hairShown);

}  // namespace slotoutfit
