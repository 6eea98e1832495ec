#pragma once
// Wardrobe items, drawn in the body frame (600 x 1200) so every item lines up with the doll.
#include "content/art/Draw.h"

namespace art {

namespace wardrobe {

inline constexpr int kCategoryCount = 14;

struct CategoryInfo {
  const char* folder;  // "1_Shirts" ... "14_Bg"
  int count;           // items, named "01", "02", ...
  bool takeOffFirst;   // item 0 takes the outfit off (its picture is empty)
  int designShift = 0;  // item i shows design i - designShift (1 where the take-off item was added)
};
const CategoryInfo& Category(int menuSelector);

// Draws design index (zero-based) of a category in the body frame; backgrounds draw at 1080 x 1920.
// Item files are designs shifted by the category's designShift.
void DrawItem(Pen& p, int menuSelector, int index);

}  // namespace wardrobe

// A dressed doll in the body frame for review; look picks the outfit.
void DrawDressedPreview(Pen& p, int look);

}  // namespace art
