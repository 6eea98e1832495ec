#pragma once
// A choice button: a highlight image behind it (enabled means selected) and the picture of the choice.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class ColorButton : public engine::Component {
 public:
  engine::Ref<engine::Image> BGImg;    // selection highlight
  engine::Ref<engine::Image> IconImg;  // the choice's picture
  engine::Ref<engine::Image> TickImg;  // a tick in the corner while selected (optional)

  // Whether the highlight is on.
  bool IsSelected() const;
  // Turns the highlight on or off.
  void SetSelected(bool on);
};
