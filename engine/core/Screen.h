#pragma once
#include "engine/math/Rect.h"

namespace engine {

// The screen the game is shown on, in pixels (origin bottom-left). Headless runs use the settings.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }
  // No window and no audio device: the run draws off screen only.
  static bool headless() { return headless_; }
  // Part of the screen free of notches and rounded corners; the whole screen unless set.
  static Rect safeArea() { return hasSafeArea_ ? safeArea_ : Rect{0, 0, float(width_), float(height_)}; }

  static void SetSize(int w, int h) { width_ = w; height_ = h; }
  static void SetDpi(float d) { dpi_ = d; }
  static void SetHeadless(bool h) { headless_ = h; }
  static void SetSafeArea(Rect r) { safeArea_ = r; hasSafeArea_ = true; }
  static void ClearSafeArea() { hasSafeArea_ = false; headless_ = true; }
  static void Reset() { width_ = 1080; height_ = 1920; dpi_ = 420; hasSafeArea_ = false; headless_ = true; }

 private:
  static inline int width_ = 1080, height_ = 1920;
  static inline float dpi_ = 420;
  static inline Rect safeArea_{};
  static inline bool hasSafeArea_ = false;
  static inline bool headless_ = true;
};

}  // namespace engine
