#pragma once
// Where the parts of the SDK's screens sit, shared by the drawing and the pointer handling. Boxes are
// in screen pixels with the origin at the top-left and y down, as the overlay draws them.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace sdk::overlay {

struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(engine::Vector2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  engine::Vector2 center() const { return {x + w / 2, y + h / 2}; }
};

// A full-screen ad: the close button in the top-right corner of the safe area and the ad's card.
struct FullScreenLayout {
  float scale = 1;  // 1 on the 1080 x 1920 reference screen
  Box close;        // drawn as a circle inside this box
  Box closeHit;     // a little larger than the button, for fingers
  Box card;
};

FullScreenLayout LayoutFullScreen(int width, int height, engine::Rect safeArea);

// The banner strip across the screen (the whole width, `bannerHeight` high) and the ad inside it,
// `adWidth` wide and centred.
struct BannerLayout {
  Box strip;
  Box ad;
};

BannerLayout LayoutBanner(int width, int height, float bannerHeight, float adWidth, bool top);

// A screen point (origin bottom-left, y up) in overlay coordinates, and back.
inline engine::Vector2 ToOverlay(engine::Vector2 screen, int height) { return {screen.x, float(height) - screen.y}; }
inline engine::Vector2 ToScreen(engine::Vector2 overlay, int height) { return {overlay.x, float(height) - overlay.y}; }

}  // namespace sdk::overlay
