#pragma once
// Painting of the SDK's screens on a Cairo context whose user space is the screen in pixels with the
// origin at the top-left, y down.
#include <cairo.h>

#include <string>

#include "sdk/ads/Overlay.h"
#include "sdk/overlay/OverlayLayout.h"

namespace sdk::overlay {

// "Rewarded video — 3" while counting down, "Rewarded video" once done.
std::string FullScreenTitle(const ads::FullScreenView& view);

void PaintFullScreen(cairo_t* cr, int width, int height, const FullScreenLayout& layout, const ads::FullScreenView& view);
void PaintBanner(cairo_t* cr, const BannerLayout& layout, bool testAd);
void PaintConsentForm(cairo_t* cr, int width, int height, float scale);
void PaintReviewCard(cairo_t* cr, int width, int height, float scale);

}  // namespace sdk::overlay
