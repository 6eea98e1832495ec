#pragma once
// The reward layer over every scene: a sparkle and its sound when the spa or the make-up is done, a
// small fanfare on entering the dressing room and on finishing an outfit, and for a save the camera's
// shutter and flash, then a golden frame round the new thumbnail and a shower of confetti.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class RewardMoments : public engine::Component {
 public:
  static constexpr float kFlashSeconds = 0.4f;
  static constexpr float kFrameSeconds = 1.8f;

  engine::Ref<engine::ParticleSystem> sparkles;  // a burst round the doll
  engine::Ref<engine::ParticleSystem> confetti;  // a shower from the top of the screen
  engine::Ref<engine::Image> flash;              // full-screen white
  engine::Ref<engine::Image> thumbFrame;         // framed round a new thumbnail

  void Celebrate();
  void Fanfare();
  void Flash();
  void FrameThumbnail(engine::RectTransform* thumb);

  void Awake() override;
  void OnDestroy() override;

 private:
  int _listeners[6] = {-1, -1, -1, -1, -1, -1};
};
