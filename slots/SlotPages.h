#pragma once
// How far the slot browser pages: one page past the last page that holds a design (page 1 counts
// as holding one), so there is always an empty page to save a new doll on and never an endless
// run of empty ones.

namespace slotpages {

inline constexpr int kSlotsPerPage = 3;

// The highest slot number that holds a design (a record with its thumbnail); 0 when none does.
int LastSavedSlot();
// The page that shows a slot; 0 for slot 0.
constexpr int PageOf(int slot) { return slot <= 0 ? 0 : (slot - 1) / kSlotsPerPage + 1; }
// The last page the next arrow reaches.
int LastOpenPage();

}  // namespace slotpages
