#pragma once
// Runs an idle particle system on the idle beat: its particles rest between beats and catch up on
// each beat, so drifting bubbles cost a redraw a beat, not one a frame.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

class BeatParticles : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particles;
  std::function<bool()> emitWhile;  // when set, new particles come only while it answers true

  void Update() override;

 private:
  float _waited = 0;
};
