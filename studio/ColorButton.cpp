/*
 * Selection lives in the highlight's enabled flag; the optional tick just follows it.
 */
#include "studio/ColorButton.h"

#include "engine/ui/Image.h"

bool ColorButton::IsSelected() const { return BGImg && BGImg->enabled(); }

void ColorButton::SetSelected(bool on) {
  if (BGImg) BGImg->SetEnabled(on);
  if (TickImg) TickImg->SetEnabled(on);
}
