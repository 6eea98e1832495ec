#pragma once
// Make-up patterns, colour buttons and the face-frame regions they fill.
#include "content/art/Draw.h"

namespace art {

// Paints a full set of make-up (as if every region had been painted) in the face frame, for review.
void DrawMakeupPreview(Pen& f, int look);
// Pattern picture of a make-up colour (category 0 eye shadow, 1 lips, 2 cheek, 3 brows; index 0 is empty).
void DrawMakeupLayer(Pen& f, int category, int index);

}  // namespace art
