/*
 * Computes a centred camera viewport as fractions of the screen.
 */
#include "shell/ResolutionFix.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

engine::Rect ResolutionFix::FitViewport(int screenWidth, int screenHeight, engine::Rect current) {
  if (screenWidth <= 0 || screenHeight <= 0) return current;
  // Above 1 the screen is too wide: 1080x1440 gives width 0.75 at x 0.125. Below 1 it is too tall:
  // 1080x2400 gives height 0.8 at y 0.1.
  const float c = (float(screenWidth) / float(screenHeight)) / kAspect;
  engine::Rect r = current;
  if (c >= 1) {
    r.width = 1 / c;
    r.x = (1 - 1 / c) * 0.5f;
  } else {
    r.height = c;
    r.y = (1 - c) * 0.5f;
  }
  return r;
}

void ResolutionFix::Awake() {
  if (auto* cam = GetComponent<engine::Camera>())
    cam->rect = FitViewport(engine::Screen::width(), engine::Screen::height(), cam->rect);
}
