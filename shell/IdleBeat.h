#pragma once
// The shared beat of the idle animations (breath, twinkles, bubbles, hints): they all move on the
// same frames, a few times a second, so a resting screen is redrawn at the beat and not every frame.
#include <cmath>

#include "engine/core/Time.h"

namespace idle {

inline constexpr float kBeatSeconds = 0.1f;

// Game time rounded down to the beat.
inline float BeatTime() { return std::floor(engine::Time::time() / kBeatSeconds) * kBeatSeconds; }

// True on the first frame of each beat.
inline bool OnBeat() {
  const float t = engine::Time::time();
  return std::floor(t / kBeatSeconds) != std::floor((t - engine::Time::deltaTime()) / kBeatSeconds);
}

}  // namespace idle
