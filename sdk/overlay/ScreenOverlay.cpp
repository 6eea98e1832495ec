#include "sdk/overlay/ScreenOverlay.h"

#include <cairo.h>

#include <limits>

#include "engine/core/Screen.h"
#include "engine/core/FrameHooks.h"
#include "engine/input/Input.h"
#include "engine/render/FrameMemo.h"
#include "engine/render/Renderer.h"
#include "sdk/ads/AdsInternal.h"
#include "sdk/ads/Consent.h"
#include "sdk/ads/Overlay.h"
#include "sdk/overlay/OverlayLayout.h"
#include "sdk/overlay/OverlayPaint.h"
#include "sdk/review/ReviewClient.h"

namespace sdk::overlay {
namespace {

using engine::Screen;

enum class Target { None, Close, Card, Banner };

struct PointerState {
  bool owned = false;  // the press now held began on the overlay
  Target target = Target::None;
};

PointerState& P() {
  static PointerState p;
  return p;
}

// Wider than IsShowingFullScreen, so the pointer can be held back from the game while there is
// nothing to press.
bool Modal() {
  return ads::internal::PresenterBusy() || ads::ConsentForm::IsShowing() || review::ReviewClient::IsFlowShowing();
}

FullScreenLayout CurrentFullScreen() { return LayoutFullScreen(Screen::width(), Screen::height(), Screen::safeArea()); }

std::optional<BannerLayout> CurrentBanner() {
  auto banner = ads::Overlay::Banner();
  if (!banner) return std::nullopt;
  const float dpi = Screen::dpi();
  return LayoutBanner(Screen::width(), Screen::height(), ads::Overlay::BannerHeightPixels(dpi), banner->size.WidthInPixels(dpi),
                      banner->position == ads::AdPosition::Top);
}

// The close area is tested before the card so that it wins any overlap, and the banner counts only
// when nothing modal is up.
Target Under(engine::Vector2 screenPoint) {
  const engine::Vector2 p = ToOverlay(screenPoint, Screen::height());
  if (ads::Overlay::IsShowingFullScreen()) {
    const FullScreenLayout l = CurrentFullScreen();
    if (l.closeHit.Contains(p)) return Target::Close;
    if (l.card.Contains(p)) return Target::Card;
    return Target::None;
  }
  if (Modal()) return Target::None;
  if (auto banner = CurrentBanner(); banner && banner->strip.Contains(p)) return Target::Banner;
  return Target::None;
}

// A press belongs to the overlay when a full-screen screen shows or it lands on the banner; it acts
// as a button does, when it is released over what it pressed.
void HandlePointer() {
  PointerState& s = P();
  const engine::Vector3 m = engine::Input::mousePosition();
  const engine::Vector2 at{m.x, m.y};
  if (engine::Input::RawMouseButtonDown(0)) {
    s.target = Under(at);
    // A press on an empty part of a modal screen is owned with no target, so its release does
    // nothing.
    s.owned = Modal() || s.target != Target::None;
  }
  // Set before the release below clears the ownership, so the game does not get the release of a
  // press that was the overlay's.
  engine::Input::captured = Modal() || s.owned;
  if (!s.owned || !engine::Input::RawMouseButtonUp(0)) return;
  const Target pressed = s.target;
  s.owned = false;
  s.target = Target::None;
  // Pressing the close button and sliding onto the card before letting go does nothing.
  if (pressed == Target::None || Under(at) != pressed) return;
  switch (pressed) {
    case Target::Close: ads::Overlay::Close(); break;
    case Target::Card: ads::Overlay::Click(); break;
    case Target::Banner: ads::Overlay::ClickBanner(); break;
    case Target::None: break;
  }
}

class OverlayDrawer : public engine::Drawer {
 public:
  int drawOrder() const override { return std::numeric_limits<int>::max(); }

  void Draw(engine::DrawContext& ctx) override {
    const int w = ctx.width(), h = ctx.height();
    const auto shown = CurrentBanner();
    const bool screens = ads::ConsentForm::IsShowing() || review::ReviewClient::IsFlowShowing() || ads::Overlay::FullScreen();
    if (!shown && !screens) return;
    // Everything the overlay paints depends on these, so an unchanged overlay (a banner, an ad that
    // waits for its close) is the same picture and the renderer may keep it.
    const auto view = ads::Overlay::FullScreen();
    const engine::Rect safe = Screen::safeArea();
    engine::Signature sig;
    sig.Add('O').Add(w).Add(h).Add(safe.x).Add(safe.y).Add(safe.width).Add(safe.height);
    if (shown) sig.Add('B').Add(shown->strip).Add(shown->ad).Add(ads::Overlay::Banner()->testAd);
    sig.Add(ads::ConsentForm::IsShowing()).Add(review::ReviewClient::IsFlowShowing());
    if (view)
      sig.Add('F').Add(view->format).Add(view->testAd).Add(view->duration).Add(view->secondsLeft).Add(view->countdownDone);
    // A banner alone stays inside its strip (y down here, y up in the context).
    cairo_t* cr = screens ? ctx.cairoFor(sig.value())
                          : ctx.cairoFor(sig.value(), engine::Rect{shown->strip.x, h - shown->strip.y - shown->strip.h,
                                                                  shown->strip.w, shown->strip.h});
    if (!cr) return;
    cairo_save(cr);
    // The context is y up; the screens are laid out top-down.
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
    if (shown) {
      auto strip = ads::Overlay::Banner();
      PaintBanner(cr, *shown, strip && strip->testAd);
    }
    const float scale = LayoutFullScreen(w, h, Screen::safeArea()).scale;
    if (ads::ConsentForm::IsShowing()) PaintConsentForm(cr, w, h, scale);
    if (review::ReviewClient::IsFlowShowing()) PaintReviewCard(cr, w, h, scale);
    if (view) PaintFullScreen(cr, w, h, LayoutFullScreen(w, h, safe), *view);
    cairo_restore(cr);
  }
};

// One static object, so adding and removing pass the same address.
OverlayDrawer& TheDrawer() {
  static OverlayDrawer drawer;
  return drawer;
}

}  // namespace

engine::Vector2 CloseButtonPoint() { return ToScreen(CurrentFullScreen().close.center(), Screen::height()); }

}  // namespace sdk::overlay

namespace sdk {

void InstallOverlay() {
  using namespace overlay;
  P() = {};
  engine::Renderer::AddDrawer(&TheDrawer());
  engine::FrameHooks::Add("sdk.overlay", engine::FramePhase::EarlyUpdate, HandlePointer, [] {
    engine::Renderer::RemoveDrawer(&TheDrawer());
    P() = {};
  });
}

}  // namespace sdk
