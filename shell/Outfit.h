#pragma once
// What the doll wears, as a plain value: for each wardrobe category the item whose picture its slot
// holds and whether the slot is shown, whether the hair shows, and the outfit an all-in-one
// remembers. Taking an item off hides it and keeps its picture, so a dress taken off brings back the
// shirt and pants the doll had before.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "shell/Vocabulary.h"

struct WornItem {
  int item = -1;  // item index of the category; -1: no picture set
  bool shown = false;
  bool operator==(const WornItem&) const = default;
};

struct Outfit {
  // Slots an all-in-one remembers: every doll slot but the background.
  static constexpr int kRememberedSlots = kWardrobeCategoryCount - 1;

  // Indexed by MENUSELECTOR value.
  std::array<WornItem, kWardrobeCategoryCount> worn{};
  bool hairShown = true;
  // Shown states of doll slots 0..12, in doll-slot order (see DollSlotOf), taken when the first
  // all-in-one goes on; empty when none has been put on since the last all-in-one item 0.
  std::vector<bool> imgEnabledList;

  static constexpr bool IsCategory(MENUSELECTOR cate) {
    const int v = static_cast<int>(cate);
    return v >= 0 && v < kWardrobeCategoryCount;
  }
  // The doll slot a category wears into; the all-in-one rows cross (B, value 12, wears slot 11;
  // A, value 11, wears slot 12). -1 for NONE or a value outside 0..13.
  static constexpr int DollSlotOf(MENUSELECTOR cate) {
    if (cate == MENUSELECTOR::ALLINONEB) return 11;
    if (cate == MENUSELECTOR::ALLINONEA) return 12;
    return IsCategory(cate) ? static_cast<int>(cate) : -1;
  }
  // The category worn in a doll slot; NONE outside 0..13.
  static constexpr MENUSELECTOR CategoryOfSlot(int slot) {
    if (slot == 11) return MENUSELECTOR::ALLINONEB;
    if (slot == 12) return MENUSELECTOR::ALLINONEA;
    return slot >= 0 && slot < kWardrobeCategoryCount ? static_cast<MENUSELECTOR>(slot) : MENUSELECTOR::NONE;
  }

  // The doll as the dressing room first shows her: every slot on its first item, the shirt, the
  // pants, the background and the hair shown.
  static Outfit Fresh() {
    Outfit o;
    for (WornItem& w : o.worn) w = {0, false};
    for (MENUSELECTOR c : {MENUSELECTOR::SHIRT, MENUSELECTOR::PANTS, MENUSELECTOR::CLOTHBACKGROUND}) o[c].shown = true;
    return o;
  }

  // Callers pass a category (IsCategory); NONE has no entry.
  WornItem& operator[](MENUSELECTOR cate) { return worn[static_cast<std::size_t>(cate)]; }
  const WornItem& operator[](MENUSELECTOR cate) const { return worn[static_cast<std::size_t>(cate)]; }

  bool operator==(const Outfit&) const = default;
};
