/*
 * Computes overlay boxes from its arguments alone, so painting and hit testing agree when given
 * the same screen.
 */
#include "sdk/overlay/OverlayLayout.h"

#include <algorithm>

namespace sdk::overlay {

FullScreenLayout LayoutFullScreen(int width, int height, engine::Rect safeArea) {
  const float w = float(width), h = float(height);
  FullScreenLayout l;
  // The smaller ratio fits both directions: 1080 x 2400 gives min(1, 1.25) = 1.
  l.scale = std::max(0.01f, std::min(w / 1080.0f, h / 1920.0f));
  const float s = l.scale;
  // The safe area is y up: height 2400 with yMax 2300 leaves a 100 pixel inset at the top.
  const float topInset = std::clamp(h - safeArea.yMax(), 0.0f, h / 4);
  const float rightInset = std::clamp(w - safeArea.xMax(), 0.0f, w / 4);

  const float d = 120 * s, margin = 40 * s, slack = 24 * s;
  l.close = {w - rightInset - margin - d, topInset + margin, d, d};
  l.closeHit = {l.close.x - slack, l.close.y - slack, d + 2 * slack, d + 2 * slack};

  const float cw = std::min(w - 2 * 72 * s, 880 * s), ch = std::min(h - 2 * 220 * s, 1120 * s);
  // On 1080 x 1920 the card is 880 x 1120 at (100, 440).
  l.card = {(w - cw) / 2, (h - ch) / 2 + 40 * s, cw, ch};
  return l;
}

BannerLayout LayoutBanner(int width, int height, float bannerHeight, float adWidth, bool top) {
  const float w = float(width), h = float(height);
  const float bh = std::clamp(bannerHeight, 0.0f, h);
  const float aw = std::clamp(adWidth, 0.0f, w);
  BannerLayout l;
  l.strip = {0, top ? 0 : h - bh, w, bh};
  l.ad = {(w - aw) / 2, l.strip.y, aw, bh};
  return l;
}

}  // namespace sdk::overlay
