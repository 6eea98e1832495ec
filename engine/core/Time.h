#pragma once
#include <cstdint>

namespace engine {

// Frame time. Headless runs advance by a fixed 1/60 s so every run is deterministic.
class Time {
 public:
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float time() { return time_; }
  static float unscaledTime() { return unscaledTime_; }
  static float realtimeSinceStartup() { return unscaledTime_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  static std::int64_t frameCount() { return frameCount_; }
  static constexpr float kFixedStep = 1.0f / 60.0f;

  // Called by the application at the start of each frame.
  static void Advance(float unscaledDelta) {
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += deltaTime_;
    ++frameCount_;
  }
  static void Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
  }

 private:
  static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, time_ = 0, unscaledTime_ = 0, timeScale_ = 1;
  static inline std::int64_t frameCount_ = 0;
};

}  // namespace engine
