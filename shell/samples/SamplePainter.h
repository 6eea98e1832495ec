#pragma once
// Paints round dots into its object's texture under the held pointer, one upload a frame.
#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace samples {

class SamplePainter : public engine::Component {
 public:
  std::shared_ptr<engine::Texture2D> canvas;
  engine::Color32 ink{200, 40, 90, 255};
  int radius = 14;

  void Update() override;
  // One dot of ink centred on texel (cx, cy), clipped to the texture.
  void Dot(int cx, int cy);
};

}  // namespace samples
