/*
 * Draws the full-screen ad, the banner, the consent form and the review card with Cairo shapes and
 * Pango text. The painters keep no state between calls: the ad and banner follow boxes from the
 * layout code, while the other two work out their cards from the screen size and scale. Text flows
 * downwards through a running y that grows by the height Label returns. Shape helpers such as
 * RoundedRect and Star only add a path, so the caller must set a source and then fill or clip.
 */
#include "sdk/overlay/OverlayPaint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sdk::overlay {
namespace {

constexpr const char* kFont = "NanumSquareRound, DejaVu Sans";

// Channels and alpha run from 0 to 1; a colour is opaque unless alpha is given.
struct Rgba {
  double r, g, b, a = 1;
};

constexpr Rgba kInk{0.17, 0.14, 0.25};
constexpr Rgba kMuted{0.43, 0.40, 0.53};
constexpr Rgba kAccent{0.48, 0.36, 0.98};
constexpr Rgba kPink{1.00, 0.56, 0.72};
constexpr Rgba kViolet{0.61, 0.48, 1.00};
constexpr Rgba kWhite{1, 1, 1};
constexpr Rgba kTestTag{1.00, 0.83, 0.30};
constexpr Rgba kTrack{0.91, 0.89, 0.96};

void Set(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side, so a 100 x 20 box asked for 56 gets 10 and round
  // ends. The floor of 0 covers boxes of negative size.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  constexpr double kPi = std::numbers::pi;
  // Starts without a current point; otherwise Cairo would draw a line from the last point to the
  // first arc. With y down the arcs run clockwise from the top-right corner, and Cairo joins them
  // with the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void FillRounded(cairo_t* cr, const Box& b, double r, Rgba c) {
  RoundedRect(cr, b.x, b.y, b.w, b.h, r);
  Set(cr, c);
  cairo_fill(cr);
}

// Sets the source only. The end points are in user space, not relative to the shape that is filled
// next.
void Gradient(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba from, Rgba to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, to.a);
  cairo_set_source(cr, p);
  // The context holds its own reference once the pattern is its source, so this one can be
  // released.
  cairo_pattern_destroy(p);
}

enum class Align { Left, Center, Right };

// Text with its top edge at y, inside [x, x + width] (wrapped there, or cut short with an ellipsis);
// returns the height it took.
double Label(cairo_t* cr, const std::string& text, double size, bool bold, double x, double y, double width, Align align,
             Rgba color, bool wrap = true) {
  // Text too small to see draws nothing and takes no height. This also keeps negative widths from
  // Pango, which reads -1 as no width limit.
  if (size < 1 || width < 1) return 0;
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* desc = pango_font_description_from_string(kFont);
  // An absolute size is in device units and not points, so text scales with the boxes whatever the
  // font resolution is.
  pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
  pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_text(layout, text.c_str(), int(text.size()));
  pango_layout_set_width(layout, int(width * PANGO_SCALE));
  if (wrap)
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  else
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  pango_layout_set_alignment(layout, align == Align::Left ? PANGO_ALIGN_LEFT
                                     : align == Align::Center ? PANGO_ALIGN_CENTER
                                                              : PANGO_ALIGN_RIGHT);
  int pw = 0, ph = 0;
  pango_layout_get_size(layout, &pw, &ph);
  Set(cr, color);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  // Pango measures in units of 1/1024, so a height of 3072 comes back as 3.
  return double(ph) / PANGO_SCALE;
}

// A single line centred vertically in box b.
void LineIn(cairo_t* cr, const std::string& text, double size, bool bold, const Box& b, Align align, Rgba color) {
  // Assumes a line is 1.2 times the font size: size 30 in a box 58 high starts (58 - 36) / 2 = 11
  // below its top. Wrapping is off, so long text is cut and stays on one line.
  Label(cr, text, size, bold, b.x, b.y + (b.h - size * 1.2) / 2, b.w, align, color, false);
}

void Pill(cairo_t* cr, const Box& b, Rgba fill, const std::string& text, double size, Rgba ink) {
  FillRounded(cr, b, b.h / 2, fill);
  LineIn(cr, text, size, true, b, Align::Center, ink);
}

// A five-pointed star centred at (cx, cy).
void Star(cairo_t* cr, double cx, double cy, double outer, double inner) {
  constexpr double kPi = std::numbers::pi;
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten points lie 36 degrees apart, even ones on the outer radius and odd ones on the inner.
    // Starting at -90 degrees puts a tip at the top, because y points down.
    const double r = i % 2 ? inner : outer, a = -kPi / 2 + i * kPi / 5;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Dim(cairo_t* cr, int width, int height, double alpha) {
  cairo_rectangle(cr, 0, 0, width, height);
  Set(cr, {0.09, 0.07, 0.16, alpha});
  cairo_fill(cr);
}

// The card's picture: a play button for a video, sparkles for an interstitial.
void Artwork(cairo_t* cr, const Box& header, double s, bool video) {
  const double cx = header.x + header.w / 2, cy = header.y + header.h / 2;
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_arc(cr, cx - header.w * 0.30, cy - header.h * 0.22, 90 * s, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_arc(cr, cx + header.w * 0.33, cy + header.h * 0.25, 120 * s, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  Set(cr, {1, 1, 1, 0.95});
  Star(cr, cx + header.w * 0.30, cy - header.h * 0.25, 34 * s, 14 * s);
  cairo_fill(cr);
  Star(cr, cx - header.w * 0.32, cy + header.h * 0.22, 24 * s, 10 * s);
  cairo_fill(cr);
  if (video) {
    const double r = 120 * s;
    Set(cr, kWhite);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    Set(cr, kAccent);
    // The tip reaches further right (0.50 r) than the back edge reaches left (0.30 r), which keeps
    // the triangle's centroid close to the middle of the disc.
    cairo_move_to(cr, cx - r * 0.30, cy - r * 0.45);
    cairo_line_to(cr, cx + r * 0.50, cy);
    cairo_line_to(cr, cx - r * 0.30, cy + r * 0.45);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else {
    Set(cr, kWhite);
    Star(cr, cx, cy, 130 * s, 58 * s);
    cairo_fill(cr);
  }
}

// Takes remaining as the share of the countdown still to run, from 0 to 1; at 0 the ring is left
// out and only the disc and cross are drawn.
void CloseButton(cairo_t* cr, const Box& b, double s, double remaining) {
  const double cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = b.w / 2;
  constexpr double kPi = std::numbers::pi;
  Set(cr, {1, 1, 1, 0.94});
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  if (remaining > 0) {
    // The ring drains as the countdown runs.
    cairo_set_line_width(cr, 9 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Set(cr, kAccent);
    // Runs clockwise from twelve o'clock, so 0.25 ends at three o'clock. The ring lies outside the
    // button: at scale 1 its outer edge is 76.5 from the centre, still inside the 84 that closeHit
    // reaches.
    cairo_arc(cr, cx, cy, r + 12 * s, -kPi / 2, -kPi / 2 + 2 * kPi * remaining);
    cairo_stroke(cr);
  }
  const double k = r * 0.36;
  cairo_set_line_width(cr, 10 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Set(cr, kInk);
  cairo_move_to(cr, cx - k, cy - k);
  cairo_line_to(cr, cx + k, cy + k);
  cairo_move_to(cr, cx + k, cy - k);
  cairo_line_to(cr, cx - k, cy + k);
  cairo_stroke(cr);
}

// Rounds up, so 2.3 seconds show as 3 and the count stays at 1 until the time is over. The small
// subtraction absorbs float error: 3.00005 shows 3 and not 4.
int SecondsShown(float secondsLeft) { return std::max(0, int(std::ceil(secondsLeft - 1e-4f))); }

}  // namespace

// A format other than Rewarded gets the interstitial title. PaintFullScreen uses this same text as
// its heading.
std::string FullScreenTitle(const ads::FullScreenView& view) {
  std::string name = view.format == ads::AdFormat::Rewarded ? "Rewarded video" : "Interstitial ad";
  if (view.countdownDone) return name;
  return name + " \u2014 " + std::to_string(SecondsShown(view.secondsLeft));
}

// Paints back to front: dimmed screen, shadow, card with its picture, labels, progress bar, button
// and last the close button.
void PaintFullScreen(cairo_t* cr, int width, int height, const FullScreenLayout& l, const ads::FullScreenView& v) {
  const double s = l.scale;
  const bool rewarded = v.format == ads::AdFormat::Rewarded;
  Dim(cr, width, height, 0.82);

  const Box& c = l.card;
  const double radius = 56 * s;
  // The save and restore confine the clip to the card's background and picture. If the clip stayed
  // on, the close button would vanish, since it sits above the card.
  cairo_save(cr);
  // The shadow is the card's shape moved down by 14 units, filled before the clip so that its
  // lower edge shows.
  RoundedRect(cr, c.x, c.y + 14 * s, c.w, c.h, radius);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);
  RoundedRect(cr, c.x, c.y, c.w, c.h, radius);
  cairo_clip(cr);
  Set(cr, kWhite);
  cairo_paint(cr);
  const Box header{c.x, c.y, c.w, c.h * 0.46f};
  Gradient(cr, header.x, header.y, header.x + header.w, header.y + header.h, kPink, kViolet);
  cairo_rectangle(cr, header.x, header.y, header.w, header.h);
  cairo_fill(cr);
  Artwork(cr, header, s, rewarded);
  cairo_restore(cr);

  const double pad = 64 * s, textW = c.w - 2 * pad;
  if (v.testAd) Pill(cr, {float(c.x + 28 * s), float(c.y + 28 * s), float(190 * s), float(58 * s)}, kTestTag, "Test ad", 30 * s, kInk);
  Pill(cr, {float(c.x + c.w - 28 * s - 250 * s), float(c.y + 28 * s), float(250 * s), float(58 * s)}, {1, 1, 1, 0.30},
       "Simulated ad", 28 * s, kWhite);

  // From here y is the top of the next item; a title or line that wraps pushes the progress bar
  // down.
  double y = header.y + header.h + 56 * s;
  y += Label(cr, FullScreenTitle(v), 62 * s, true, c.x + pad, y, textW, Align::Center, kInk) + 22 * s;
  std::string line;
  if (rewarded)
    line = v.countdownDone ? "Reward earned! Close the ad to go back to the game." : "Watch to the end to earn your reward.";
  else
    line = v.countdownDone ? "Close the ad to go back to the game." : "The game goes on in a moment.";
  y += Label(cr, line, 38 * s, false, c.x + pad, y, textW, Align::Center, kMuted) + 40 * s;

  const Box track{float(c.x + pad), float(y), float(textW), float(26 * s)};
  FillRounded(cr, track, track.h / 2, kTrack);
  // The elapsed share: 12 seconds left of 30 gives 0.6. A duration of zero counts as finished,
  // which also avoids dividing by it.
  const double done = v.duration > 0 ? std::clamp(1.0 - double(v.secondsLeft) / double(v.duration), 0.0, 1.0) : 1.0;
  if (done > 0) {
    Box bar = track;
    // Never narrower than it is high, so the ends stay round: at scale 1, one percent of the 752
    // track would be 7.5 wide, and 26 is drawn.
    bar.w = float(std::max(double(track.h), track.w * done));
    RoundedRect(cr, bar.x, bar.y, bar.w, bar.h, bar.h / 2);
    // The gradient spans the whole track and not just the bar, so the colour at a given point
    // stays the same as the bar grows.
    Gradient(cr, bar.x, 0, track.x + track.w, 0, kPink, kAccent);
    cairo_fill(cr);
  }

  // Placed from the card's bottom edge, independent of the text above. It has no hit box of its
  // own: the pointer code treats the whole card as one target.
  const Box button{float(c.x + (c.w - 440 * s) / 2), float(c.y + c.h - 250 * s), float(440 * s), float(112 * s)};
  Pill(cr, button, kAccent, "Learn more", 40 * s, kWhite);
  Label(cr, "A stand-in for a real ad, made by the simulated services.", 28 * s, false, c.x + pad,
        c.y + c.h - 104 * s, textW, Align::Center, kMuted);

  const double remaining = v.countdownDone || v.duration <= 0 ? 0 : std::clamp(double(v.secondsLeft) / v.duration, 0.0, 1.0);
  CloseButton(cr, l.close, s, remaining);
}

void PaintBanner(cairo_t* cr, const BannerLayout& l, bool testAd) {
  const Box& st = l.strip;
  const Box& ad = l.ad;
  if (st.h < 1 || st.w < 1) return;
  cairo_rectangle(cr, st.x, st.y, st.w, st.h);
  Set(cr, {0.95, 0.93, 0.98});
  cairo_fill(cr);
  // A line along the lower edge, 2% of the height but at least one pixel: 3 for a strip of 150, 1
  // for a strip of 40.
  cairo_rectangle(cr, st.x, st.y + st.h - std::max(1.0, st.h * 0.02), st.w, std::max(1.0, st.h * 0.02));
  Set(cr, {0.82, 0.78, 0.90});
  cairo_fill(cr);

  // Everything inside the banner is sized from the ad's height, so no separate scale is needed.
  const double h = ad.h, inset = h * 0.08;
  const Box card{float(ad.x + inset), float(ad.y + inset), float(ad.w - 2 * inset), float(h - 2 * inset)};
  FillRounded(cr, card, card.h * 0.22, kWhite);
  const double icon = card.h * 0.72, iy = card.y + (card.h - icon) / 2;
  // The gap above the icon, iy - card.y, is reused as its left margin. A card 100 high gets an
  // icon of 72 with 14 on both sides.
  RoundedRect(cr, card.x + iy - card.y, iy, icon, icon, icon * 0.25);
  Gradient(cr, card.x, iy, card.x + icon, iy + icon, kPink, kViolet);
  cairo_fill(cr);
  Set(cr, kWhite);
  Star(cr, card.x + iy - card.y + icon / 2, iy + icon / 2, icon * 0.32, icon * 0.14);
  cairo_fill(cr);

  const double tx = card.x + (iy - card.y) * 2 + icon;
  const Box open{float(card.x + card.w - card.h * 0.2 - card.h * 1.5), float(card.y + card.h * 0.22), float(card.h * 1.5),
                 float(card.h * 0.56)};
  // Ends the text a little before the "Open" button; on a narrow ad this can drop below 1, and
  // Label then draws nothing.
  const double textW = open.x - tx - card.h * 0.15;
  double titleX = tx;
  if (testAd) {
    const Box tag{float(tx), float(card.y + card.h * 0.15), float(card.h * 1.0), float(card.h * 0.3)};
    FillRounded(cr, tag, tag.h * 0.3, kTestTag);
    LineIn(cr, "Test ad", tag.h * 0.58, true, tag, Align::Center, kInk);
    // Only the title moves over for the tag; its width below shrinks by the same amount, so both
    // lines keep one right-hand limit.
    titleX += tag.w + card.h * 0.1;
  }
  Label(cr, "Simulated banner ad", card.h * 0.25, true, titleX, card.y + card.h * 0.14, tx + textW - titleX, Align::Left, kInk,
        false);
  Label(cr, "Tap to visit the advertiser", card.h * 0.2, false, tx, card.y + card.h * 0.54, textW, Align::Left, kMuted, false);
  Pill(cr, open, kAccent, "Open", card.h * 0.22, kWhite);
}

// A picture only: a press on either button finds no target in the pointer code.
void PaintConsentForm(cairo_t* cr, int width, int height, float scale) {
  const double s = scale;
  Dim(cr, width, height, 0.6);
  const Box card{float((width - 860 * s) / 2), float(height / 2.0 - 300 * s), float(860 * s), float(600 * s)};
  FillRounded(cr, card, 48 * s, kWhite);
  const double pad = 60 * s;
  double y = card.y + pad;
  y += Label(cr, "Privacy choices", 56 * s, true, card.x + pad, y, card.w - 2 * pad, Align::Left, kInk) + 24 * s;
  Label(cr, "This simulated form asks whether ads may use your data. The answer is chosen by the services profile.",
        36 * s, false, card.x + pad, y, card.w - 2 * pad, Align::Left, kMuted);
  // The buttons share the inner width less a gap of 30: at scale 1, (860 - 120 - 30) / 2 = 355
  // each.
  const float bw = float((card.w - 2 * pad - 30 * s) / 2), by = float(card.y + card.h - pad - 100 * s);
  Pill(cr, {float(card.x + pad), by, bw, float(100 * s)}, kTrack, "Manage", 36 * s, kInk);
  Pill(cr, {float(card.x + pad + bw + 30 * s), by, bw, float(100 * s)}, kAccent, "Consent", 36 * s, kWhite);
}

void PaintReviewCard(cairo_t* cr, int width, int height, float scale) {
  const double s = scale;
  Dim(cr, width, height, 0.45);
  // Starts 460 units above the bottom and is 420 high, which leaves a margin of 40 below, equal to
  // the side margins.
  const Box sheet{float(40 * s), float(height - 460 * s), float(width - 80 * s), float(420 * s)};
  FillRounded(cr, sheet, 48 * s, kWhite);
  const double pad = 60 * s;
  double y = sheet.y + pad;
  y += Label(cr, "Enjoying the app?", 54 * s, true, sheet.x + pad, y, sheet.w - 2 * pad, Align::Center, kInk) + 18 * s;
  y += Label(cr, "Simulated review card", 34 * s, false, sheet.x + pad, y, sheet.w - 2 * pad, Align::Center, kMuted) + 50 * s;
  const double r = 50 * s, gap = 130 * s, cx = sheet.x + sheet.w / 2;
  Set(cr, kTestTag);
  for (int i = -2; i <= 2; ++i) {
    // Stars are spaced evenly about the middle, at offsets -260 to 260 at scale 1. Adding r turns
    // y, the row's top, into the centre.
    Star(cr, cx + i * gap, y + r, r, r * 0.45);
    cairo_fill(cr);
  }
}

}  // namespace sdk::overlay
