/*
 * Polls the safe area every frame and turns it into panel anchors when it differs from the last
 * one seen. Awake must find the panel before Start makes the first Refresh.
 */
#include "shell/SafeArea.h"

#include <string>

#include "engine/core/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace {
// Trims the six decimals of to_string: "44.000000" becomes "44" and "0.500000" becomes "0.5". The
// decimal point stops the trimming, so 100 keeps its zeros.
std::string Num(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

void SafeArea::Awake() { Panel = dynamic_cast<engine::RectTransform*>(transform()); }

void SafeArea::Start() { Refresh(); }

void SafeArea::Update() { Refresh(); }

engine::Rect SafeArea::GetSafeArea() const { return engine::Screen::safeArea(); }

void SafeArea::Refresh() {
  const engine::Rect r = GetSafeArea();
  if (r.x != LastSafeArea.x || r.y != LastSafeArea.y || r.width != LastSafeArea.width ||
      r.height != LastSafeArea.height)
    ApplySafeArea(r);
}

void SafeArea::ApplySafeArea(engine::Rect r) {
  LastSafeArea = r;
  const float w = float(engine::Screen::width());
  const float h = float(engine::Screen::height());
  if (w <= 0 || h <= 0) return;
  // Anchors are fractions of the screen: at height 2000, an area with y 100 and height 1800 gives
  // 0.05 and 0.95. A side whose flag is off stays at the screen edge.
  const engine::Vector2 minAnchor{useLeft ? r.x / w : 0, useBottom ? r.y / h : 0};
  const engine::Vector2 maxAnchor{useRight ? (r.x + r.width) / w : 1, useTop ? (r.y + r.height) / h : 1};
  if (Panel) {
    Panel->SetAnchorMin(minAnchor);
    Panel->SetAnchorMax(maxAnchor);
  }
  engine::Log::Info("New safe area applied to " + gameObject()->name + ": x=" + Num(r.x) + ", y=" + Num(r.y) +
                    ", w=" + Num(r.width) + ", h=" + Num(r.height) + " on full extents w=" +
                    std::to_string(engine::Screen::width()) + ", h=" + std::to_string(engine::Screen::height()));
}
