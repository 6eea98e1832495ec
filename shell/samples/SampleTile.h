#pragma once
// A tile of the render sample: hides its object when tapped and counts the hidden tiles in the
// preferences under kHiddenKey.
#include "engine/core/Component.h"

namespace samples {

class SampleTile : public engine::Component {
 public:
  static constexpr const char* kHiddenKey = "RenderSample.hidden";

  void Update() override;
  // Hides the tile and counts it.
  void Hide();
};

}  // namespace samples
